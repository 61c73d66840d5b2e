/*
 * Reads the general settings and the map from boss variants to main ids, both from JSON. The
 * settings are kept as JSON, and a getter converts its value on each call, so a badly written
 * value shows up there and not at load. Number and flag getters throw when their member is
 * missing, while texts, rewards and number lists accept its absence. `LoadPublicConfigs` therefore
 * has to run before the getters of single numbers and flags.
 */
#include "fishing/config/config.h"
#include "fishing/config/text_files.h"
#include "platform/core/numbers.h"
#include "platform/json/json.h"

namespace Fish {

using namespace Platform;

namespace {

/// A value may be written as a text that holds it, and an integer as a decimal.
template <Scalar T>
T Convert(const Json& value) {
    if constexpr (std::same_as<T, bool>) {
        // As a flag, a number is true unless it is zero, so 2 counts as true.
        if (value.is_number()) return AsDouble(value) != 0;
    } else {
        // Rounding first leaves no fraction for the parser to meet: 2.7 becomes the text "3" and
        // then the number 3.
        if (value.is_double()) return Parse<T>(ToText(Round(value.get_double()), "F0"));
    }
    return Parse<T>(TextForm(value));
}

template <Scalar T>
T Setting(const JsonObject& settings, std::string_view name) {
    const Json* value = settings.if_contains(name);
    if (!value) throw KeyError("cj_public has no member \"{}\"", name);
    return Convert<T>(*value);
}

std::optional<std::string> TextSetting(const JsonObject& settings, std::string_view name) {
    const Json* value = settings.if_contains(name);
    // A missing member and a JSON null both give nothing, but an empty string still counts as a
    // value.
    return value && !value->is_null() ? std::optional(TextForm(*value)) : std::nullopt;
}

/// Item ids to amounts.
IdMap Rewards(const OrderedMap<std::string, Json>& settings, std::string_view name) {
    IdMap rewards;
    if (!settings.contains(name)) return rewards;
    for (const auto& [item, amount] : AsObject(settings.at(name))) {
        // The ids are compared after parsing, so two names that parse to the same number clash
        // even though the JSON holds them as separate members.
        const bool isNew = rewards.emplace(Parse<int32_t>(item), Convert<int32_t>(amount)).second;
        if (!isNew) throw KeyError("\"{}\" of cj_public lists the item {} twice", name, std::string_view(item));
    }
    return rewards;
}

template <Integer T>
std::vector<T> Numbers(const Json* array) {
    std::vector<T> numbers;
    if (!array) return numbers;
    // Elements are parsed straight from their text, without the rounding that `Convert` gives a
    // decimal.
    for (const Json& element : AsArray(*array)) numbers.push_back(Parse<T>(TextForm(element)));
    return numbers;
}

}  // namespace

// Keeps the settings twice: the object serves the single values and number lists, the map serves
// `Rewards`.
void Config::LoadPublicConfigs() {
    jObjPublicConfig = LoadJsonFile("cj_public");
    for (const auto& [name, value] : jObjPublicConfig) publicConfigers[std::string(name)] = value;
}

void Config::LoadBossResIdMappingConfig() {
    constexpr std::string_view kFile = "cj_boss_idmap";
    const Json bosses = ParseJson(Tables::ReadText(kFile), kFile);
    // Reading and parsing come before the clearing, so if either throws, the earlier map is still
    // whole.
    bossIdMap.clear();
    try {
        for (const Json& boss : AsArray(bosses)) {
            const Json& main = Member(boss, "dstId");
            const int32_t mainId = main.is_null() ? 0 : Convert<int32_t>(main);
            // An entry with `dstId` 100 and `oriId` [101, 102] adds 101 to 100 and 102 to 100.
            // Without `oriId` it adds nothing.
            for (const int32_t variant : Numbers<int32_t>(AsObject(boss).if_contains("oriId"))) {
                if (!bossIdMap.emplace(variant, mainId).second)
                    throw KeyError("The variant {} is listed twice", variant);
            }
        }
    } catch (const Error& error) {
        // Errors from single entries don't name the file, so it is put in front here.
        throw FormatError("{}: {}", kFile, error.what());
    }
}

// An id that is no listed variant is its own main id: with 101 mapped to 100, 101 gives 100 and
// 500 gives 500.
int32_t Config::GetFishMainResId(int32_t oriId) { return ValueOr(bossIdMap, oriId, oriId); }

bool Config::IsUseFishMedal() { return Setting<bool>(Store().jObjPublicConfig, "isUseFishMedal"); }

IdMap Config::WeekMemberReward() { return Rewards(Store().publicConfigers, "weekMemberReward"); }

IdMap Config::RealNameAuthReward() { return Rewards(Store().publicConfigers, "realNameAuthReward"); }

std::optional<std::string> Config::RealNameAuthUrl() {
    return TextSetting(Store().jObjPublicConfig, "realNameAuthUrl");
}

int32_t Config::CloudId() { return Setting<int32_t>(Store().jObjPublicConfig, "cloudId"); }

std::optional<std::string> Config::BIReportUrl() { return TextSetting(Store().jObjPublicConfig, "BIReportUrl"); }

int32_t Config::vipRecharge(int32_t vipLevel) {
    // The level is part of the member's name: level 3 reads "vipRecharge3", and a level without a
    // member throws.
    return Setting<int32_t>(Store().jObjPublicConfig, "vipRecharge" + ToText(vipLevel));
}

int32_t Config::MultiplyBase() { return Setting<int32_t>(Store().jObjPublicConfig, "multiply"); }

int64_t Config::ChangeRedNum() { return Setting<int64_t>(Store().jObjPublicConfig, "changeRedNum"); }

int64_t Config::ChangeBlackNum() { return Setting<int64_t>(Store().jObjPublicConfig, "changeBlackNum"); }

std::vector<int64_t> Config::BigwinBroadcastVoiceNums() {
    return Numbers<int64_t>(Store().jObjPublicConfig.if_contains("bigwinBroadcastVoiceNum"));
}

}  // namespace Fish
