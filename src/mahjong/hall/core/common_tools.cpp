/*
 * Turns amounts, item records and currency ids into the texts and sprites that views show. Names
 * come from small constant tables, and a miss yields a default instead of an error. Sprites arrive
 * through a callback, so the target and the atlas are checked only when it runs.
 */
#include "mahjong/hall/core/common_tools.h"

#include <cmath>

#include "boot/script/common_interface_to_lua.h"
#include "boot/script/game_interface.h"
#include "mahjong/hall/config/mj_config_manager.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Halmora {

using namespace Platform;

namespace {

struct Unit {
    double base;
    const char* unit;
};

/// The largest first.
constexpr Unit kUnits[] = {{1e20, "万京"}, {1e16, "万兆"}, {1e12, "兆"}, {1e8, "亿"}, {1e4, "万"}};

constexpr std::pair<int32_t, const char*> kCategoryNames[] = {
    {7, "牌桌"}, {8, "头像框"}, {9, "牌背"}, {10, "胡牌特效"}, {11, "聊天语音包"}, {14, "出牌特效"}, {17, "出牌语音包"},
};
constexpr int32_t kDecorationCategories[] = {4, 5, 6, 7, 8, 9, 10, 11, 14, 17, 18, 19, 20, 21, 22, 24, 25};
// Units are compared as whole strings, so "小时" and "时" each need an entry.
constexpr std::string_view kTimeUnits[] = {"天", "小时", "时", "分", "分钟", "秒"};

constexpr char kCoinSprite[] = "common_gold";
constexpr std::pair<std::string_view, const char*> kCurrencySprites[] = {
    {"user:diamond", "common_zuanshi"},
    {"user:conch", "common_conch"},
    {"user:bean", "common_gold_dou"},
    {"user:chip", kCoinSprite},
};

// Scans from the top, so the first matching row wins if a key occurs twice.
const char* LookUp(const auto& rows, const auto& wanted, const char* fallback) {
    for (const auto& [key, text] : rows) {
        if (key == wanted) return text;
    }
    return fallback;
}

}  // namespace

std::string CommonTools::Number2String(int64_t count) { return Number2String(count, true, 1); }

// Negative amounts and those below 10000 reach no row and come out as plain digits.
std::string CommonTools::Number2String(int64_t count, bool round, int32_t num) {
    const auto amount = static_cast<double>(count);
    for (const auto& [base, unit] : kUnits) {
        if (amount < base) continue;
        // An exact multiple is written as a whole number: 20000 leaves no remainder and gives
        // "2万".
        if (std::fmod(amount, base) == 0) return ToText(Truncate<int64_t>(amount / base)) + unit;

        // For 12345 with one decimal the scale is 10: 1.2345 becomes 12.345, which rounds to 12
        // and gives 1.2, or is raised to 13 and gives 1.3.
        const auto scale = static_cast<float>(std::pow(10, std::max(num, 1)));
        const float scaled = static_cast<float>(amount / base) * scale;
        return ToText((round ? Round(scaled) : std::ceil(scaled)) / scale) + unit;
    }
    return ToText(count);
}

std::shared_ptr<ItemConfig> CommonTools::GetItemConfig(const std::string& key) {
    const auto items = MJConfigManager::Instance()->GetItemsConfig();
    return items ? ValueOr(*items, key) : nullptr;
}

std::string CommonTools::getItemCatagoryName(int32_t category) { return LookUp(kCategoryNames, category, ""); }

// Both lists must match to make an item temporary: category 7 counted in "天" is, while category 7
// with a unit outside the list, or a category outside the list, is permanent.
bool CommonTools::IsItemPermanent(const std::shared_ptr<ItemConfig>& config) {
    return config && !(std::ranges::count(kDecorationCategories, config->catagoryId) &&
                       std::ranges::count(kTimeUnits, config->units));
}

std::string CommonTools::GetCurrencyImgByName(std::string_view id) { return LookUp(kCurrencySprites, id, kCoinSprite); }

void CommonTools::ShowTips(const std::string& text) { GameInterface::Instance()->ShowNormalTip(text); }

void CommonTools::SetSprite(const Ref<SceneObject>& object, const std::string& atlasName,
                            const std::string& spriteName) {
    // The callback holds its own copies of the reference and the name, since it may run after this
    // call has returned. A missing atlas or sprite leaves the object as it was.
    CommonInterfaceToLua::getSpriteAtlas(atlasName, [object, spriteName](const Ref<SpriteAtlas>& atlas) {
        const Ref<Sprite> sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
        if (!object || !sprite) return;
        if (const auto renderer = object->GetComponent<SpriteRenderer>()) {
            renderer->sprite = sprite;
        } else if (const auto image = object->GetComponent<Image>()) {
            image->SetSprite(sprite);
        }
    });
}

}  // namespace Halmora
