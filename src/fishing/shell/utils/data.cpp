#include "fishing/config/items.h"
#include "fishing/shell/utils.h"
#include "platform/crypto/base64.h"

namespace Fish {

using namespace Platform;

namespace {

/// The rewards that have no row in the item table.
struct BuiltInReward {
    std::string_view name;
    int32_t itemId;
    const char* icon;
    std::string_view nameKey;
    std::string_view descriptionKey;
};

constexpr BuiltInReward kBuiltInRewards[] = {
    {"user:diamond", 102, "icon_diamond", "string_zuanshi", "string_zuanshi"},
    {"user:chip", 101, "icon_gold", "string_jinbi", "string_jinbi"},
    {"item:random_crystal", 3511, "icon_crystal", "string_suijishuijing", "string_suijishuijingmiaoshu"},
};

constexpr std::string_view kItemPrefix = "item:1";

}  // namespace

std::string Utils::GetCmdAction(const Json& message) {
    const std::string cmd = TextForm(RequireMember(message, "cmd"));
    // A result that is no object, such as a bare code, has no action.
    const Json* action = FindMember(Member(message, "result"), "action");
    return action && action->is_string() ? cmd + "_" + AsString(*action) : cmd;
}

std::shared_ptr<Config::Item> Utils::GetItem(std::string_view name) {
    for (const BuiltInReward& reward : kBuiltInRewards) {
        if (reward.name != name) continue;
        return std::make_shared<Config::Item>(Config::Item{.itemId = reward.itemId,
                                                           .icon = reward.icon,
                                                           .itemName = Config::Str(reward.nameKey),
                                                           .itemDesc = Config::Str(reward.descriptionKey)});
    }
    if (!name.starts_with(kItemPrefix)) return nullptr;
    const auto itemId = Parse<int32_t>(name.substr(kItemPrefix.size()));
    return itemId > 0 ? Config::GetItem(itemId) : nullptr;
}

std::vector<int32_t> Utils::StrArr2IntArr(const std::vector<std::string>& texts) {
    std::vector<int32_t> numbers;
    for (const std::string& text : texts) numbers.push_back(TryParse<int32_t>(text).value_or(0));
    return numbers;
}

Bytes Utils::DecodeBase64(std::string_view text) { return FromBase64(text); }

}  // namespace Fish
