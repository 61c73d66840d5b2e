#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/config/config_records.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// The item, effect and rank-item configurations of the hall's package. Each is loaded at its first use, and every
/// getter gives none until that load has ended.
class MJConfigManager : public VelKit::Singleton<MJConfigManager> {
public:
    /// Preloads the items and the effects.
    void Init() { PreloadJsonFiles(); }

    std::shared_ptr<ConfigMap<ItemConfig>> GetItemsConfig();
    std::shared_ptr<EffectsConfig> GetEffectsConfig();
    std::shared_ptr<ConfigMap<RankItemConfig>> GetRankItemsConfig();
    std::shared_ptr<RankItemConfig> GetRankItemConfig(const std::string& key);

    /// For an id that is not listed, these give the entry "-1".
    std::shared_ptr<EffectChuConfig> GetChuPaiEffectConfig(int32_t id);
    std::shared_ptr<EffectHuConfig> GetHuPaiEffectConfig(int32_t id);
    std::shared_ptr<EffectHeadFreamConfig> GetHeadFreamEffectConfig(int32_t id);
    std::shared_ptr<EffectTableConfig> GetTableConfig(int32_t id);

    /// Whether the id is that of a title with an effect.
    bool IsKindOfTableChengHaoEff(int32_t id) const { return id >= 8911 && id <= 8915; }

private:
    void PreloadJsonFiles();
    template <class T>
    std::shared_ptr<T> Loaded(std::shared_ptr<T> MJConfigManager::*store, const char* file,
                              const char* member = nullptr);

    std::shared_ptr<ConfigMap<ItemConfig>> items;
    std::shared_ptr<ConfigMap<RankItemConfig>> rankItems;
    std::shared_ptr<EffectsConfig> effects;
    size_t preloaded = 0;
};

}  // namespace Halmora
