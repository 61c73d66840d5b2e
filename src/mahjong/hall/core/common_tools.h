#pragma once

#include "mahjong/hall/config/config_records.h"
#include "mahjong/vocabulary.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

/// What item cells and views need to show an item or an amount.
namespace CommonTools {

/// From 10000 on, in the largest unit that fits and with at most one decimal: "1.2万". Halves go to the even digit.
std::string Number2String(int64_t count);
/// The same with `num` decimals, one at the least. Without `round`, the last is rounded up.
std::string Number2String(int64_t count, bool round, int32_t num);

/// The key is "item:" and an id. None for an unknown key, and until the configuration has loaded.
std::shared_ptr<ItemConfig> GetItemConfig(const std::string& key);
/// Empty for a category without a name. Scripts call it by this spelling.
std::string getItemCatagoryName(int32_t category);
/// False for a decoration that is counted in time, and for no configuration.
bool IsItemPermanent(const std::shared_ptr<ItemConfig>& config);
/// The sprite name of a currency such as "user:conch"; the coin's for any other id.
std::string GetCurrencyImgByName(std::string_view id);

/// Has the scripts show a short black tip.
void ShowTips(const std::string& text);
/// Shows an atlas's sprite in the object's sprite renderer, or else in its image, once the atlas has loaded.
void SetSprite(const Ref<SceneObject>& object, const std::string& atlasName, const std::string& spriteName);

template <class T>
Ref<T> AddComponent(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<T>();
}

}  // namespace CommonTools

namespace MJExtensions {

template <class T>
Ref<T> GetOrAddCommont(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<T>();
}

}  // namespace MJExtensions
}  // namespace Halmora
