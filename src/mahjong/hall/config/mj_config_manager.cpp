/*
 * Loads three JSON configuration files and keeps each parsed result in a member of the singleton.
 * Preloading requests two asset bundles one after the other and then parses both files, while the
 * rank items wait for their first use. The whole-file getters go through Loaded, which returns the
 * stored result or starts a load, and the lookups by id build on them. Callers therefore have to
 * accept null and ask again later.
 */
#include "mahjong/hall/config/mj_config_manager.h"

#include "boot/script/common_interface_to_lua.h"
#include "framework/core/util.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr char kItemsFile[] = "Assets/AssetsMJ/ABRes/Configs/items_config.json";
constexpr char kEffectsFile[] = "Assets/AssetsMJ/ABRes/Configs/effects_config.json";
constexpr char kRankItemsFile[] = "Assets/AssetsMJ/ABRes/Configs/rank_item.json";
constexpr const char* kPreloadedFiles[] = {kItemsFile, kEffectsFile};

// The pointer to member selects the map to search, so one function serves all four kinds of
// effect. The maps have text keys: id 7 looks for "7" and then falls back to "-1". Before the
// effects are loaded the result is null.
template <class Config>
std::shared_ptr<Config> EffectOf(const std::shared_ptr<EffectsConfig>& effects, ConfigMap<Config> EffectsConfig::*kind,
                                 int32_t id) {
    if (!effects) return nullptr;
    const ConfigMap<Config>& map = (*effects).*kind;
    return ValueOr(map, ToText(id), ValueOr(map, std::string("-1")));
}

}  // namespace

void MJConfigManager::PreloadJsonFiles() {
    // The counter is also the index of the next bundle: 0 and 1 request one, and 2 means that both
    // requests have reported back.
    if (preloaded >= std::size(kPreloadedFiles)) {
        GetItemsConfig();
        GetEffectsConfig();
        return;
    }
    // The count rises only in the callback, which keeps the requests strictly in sequence.
    CommonInterfaceToLua::PreloadAssetBundle(kPreloadedFiles[preloaded], [self = Ref(this)](const auto&) {
        ++self->preloaded;
        self->PreloadJsonFiles();
    });
}

template <class T>
std::shared_ptr<T> MJConfigManager::Loaded(std::shared_ptr<T> MJConfigManager::*store, const char* file,
                                           const char* member) {
    if (this->*store) return this->*store;
    VelKit::Util::LoadJsonAssetBundle(file, [self = Ref(this), store, file, member](const std::string& text) {
        const Json document = ParseJson(text, file);
        (*self).*store = FromJson<std::shared_ptr<T>>(member ? RequireMember(document, member) : document);
    });
    // The member is read again because a load that finishes within the call above has already
    // filled it.
    return this->*store;
}

std::shared_ptr<ConfigMap<ItemConfig>> MJConfigManager::GetItemsConfig() {
    return Loaded(&MJConfigManager::items, kItemsFile);
}

std::shared_ptr<EffectsConfig> MJConfigManager::GetEffectsConfig() {
    return Loaded(&MJConfigManager::effects, kEffectsFile);
}

std::shared_ptr<ConfigMap<RankItemConfig>> MJConfigManager::GetRankItemsConfig() {
    // The entries of this file lie one level down, under "items"; the other two are read from
    // their top level.
    return Loaded(&MJConfigManager::rankItems, kRankItemsFile, "items");
}

std::shared_ptr<RankItemConfig> MJConfigManager::GetRankItemConfig(const std::string& key) {
    const auto all = GetRankItemsConfig();
    return all ? ValueOr(*all, key) : nullptr;
}

std::shared_ptr<EffectChuConfig> MJConfigManager::GetChuPaiEffectConfig(int32_t id) {
    return EffectOf(GetEffectsConfig(), &EffectsConfig::ChuPaiEffect, id);
}

std::shared_ptr<EffectHuConfig> MJConfigManager::GetHuPaiEffectConfig(int32_t id) {
    return EffectOf(GetEffectsConfig(), &EffectsConfig::HuPaiEffect, id);
}

std::shared_ptr<EffectHeadFreamConfig> MJConfigManager::GetHeadFreamEffectConfig(int32_t id) {
    return EffectOf(GetEffectsConfig(), &EffectsConfig::AdornmentHeadFreamDic, id);
}

std::shared_ptr<EffectTableConfig> MJConfigManager::GetTableConfig(int32_t id) {
    return EffectOf(GetEffectsConfig(), &EffectsConfig::AdornmentTable, id);
}

}  // namespace Halmora
