/*
 * Looks up a device level by searching a model or graphics processor name for known fragments.
 * Both lookups end in LevelIn, which walks the tiers in their listed order. Graphics names are
 * first narrowed by family, because short fragments such as "640" mean something only within one.
 * A name that matches nothing gives an empty result, and the caller then uses its next rule.
 */
#include "boot/startup/known_devices.h"

#include <vector>

#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;
using enum DeviceLevel;

namespace {

/// Fragments of names that stand for one level.
struct Tier {
    DeviceLevel level;
    // The views point at string literals, which last as long as the program.
    std::vector<std::string_view> fragments;
};

struct Family {
    std::string_view fragment;
    // The order matters to LevelIn, and one level may appear in several tiers.
    std::vector<Tier> tiers;
};

// This table has no High tier, so a model listed here is never rated above Middle.
const std::vector<Tier>& deviceQuality() {
    static const std::vector<Tier> models = {
        {Middle, {"Netease MuMu"}},
        {Low, {"HUAWEI EVA-AL00",     "HUAWEI EVA-AL10", "HUAWEI VIE-AL10",  "HUAWEI NXT-AL10", "HUAWEI DUK-AL20",
               "HUAWEI COL-AL10",     "OPPO PACM00",     "OPPO PACT00",      "OPPO PADM00",     "OPPO PADT00",
               "OPPO PBBM00",         "OPPO A73",        "OPPO A83",         "OPPO V1813A",     "OPPO V1813T",
               "Xiaomi Redmi Note 4", "Xiaomi MI MAX 2", "Xiaomi MI 8 Lite", "vivo Y75",        "Meizu S6"}},
    };
    return models;
}

const std::vector<Family>& gpuQuality() {
    static const std::vector<Family> families = {
        {"Mali",
         {{Low, {"T604", "T624", "T628", "T720", "T760", "T830", "T860", "T880", "400", "450", "G51", "G52"}},
          {Middle, {"G72 MP12", "G57", "G57 MC4", "G57 MC5", "G71", "G72"}},
          {High,
           {"G76", "G77", "G78", "G610", "G710", "G715", "G715 MC16", "G715 MC8", "G715 MC7", "G715 MC3", "G710 MP7",
            "G710 MP16", "G710 MP8"}}}},
        {"Apple",
         {{Low, {"A9", "A10"}},
          {Middle, {"A11", "A12", "A13"}},
          {High, {"A14", "A15", "A16", "A17", "A18", "M1", "M2", "M3", "A15 Bionic", "A16 Bionic", "A17 Pro"}}}},
        {"Tegra", {{Low, {"4"}}, {Middle, {"K1"}}, {High, {"X1", "X1+", "X2", "Orin"}}}},
        {"Immortalis", {{High, {"G715", "G715 MC16", "G715 MC10", "G715 MC8", "G715 MC7", "G720", "G925"}}}},
        {"Exynos",
         {{High, {"2200", "2100"}},
          {Middle, {"1080", "990", "9820", "9810", "8895", "8890"}},
          {Low, {"9611", "9610", "7885", "7904", "850", "880", "9609"}}}},
        {"PowerVR",
         {{Low, {"G6200", "G6400", "G6430"}},
          {Middle, {"GE8100", "GE8300", "GE8320"}},
          {Low, {"GE8322"}},
          {Middle, {"GM9446"}},
          {Low, {"GX6250"}},
          {Middle, {"GX6450", "GXA6850"}},
          {Low, {"SGX530", "SGX531", "SGX535", "SGX540", "SGX543", "SGX544", "SGX545", "SGX554"}},
          {Middle, {"GM9444", "GM9442", "GM9440"}}}},
        {"Adreno",
         {{Low, {"200", "203", "205", "220", "225", "302", "304", "305", "306", "308", "320", "330", "405",
                 "418", "420", "430", "504", "505", "506", "508", "509", "510", "512", "530", "540"}},
          {Middle, {"610", "612", "615", "616", "618", "619", "620", "630"}},
          {High, {"640", "650", "660", "730", "740", "750"}},
          {Middle, {"642L", "643L"}},
          {High, {"680", "690"}}}},
    };
    return families;
}

/// The first fragment in the name decides, unless a later one continues it: a "G710" is not a "G71".
std::optional<DeviceLevel> LevelIn(const std::vector<Tier>& tiers, std::string_view name) {
    std::optional<DeviceLevel> level;
    std::string_view matched;
    for (const Tier& tier : tiers) {
        for (std::string_view fragment : tier.fragments) {
            // While matched is empty, each fragment passes the first test. "Mali-G710 MP7" first
            // hits "G71" as Middle, then "G710" and "G710 MP7", which each continue the last
            // match, so the result is High. For this to work a longer fragment must be listed
            // after its own beginning.
            if (!fragment.starts_with(matched) || !Contains(name, fragment)) continue;
            matched = fragment;
            level = tier.level;
        }
    }
    return level;
}

}  // namespace

std::optional<DeviceLevel> LevelOfModel(std::string_view model) { return LevelIn(deviceQuality(), model); }

std::optional<DeviceLevel> LevelOfGraphics(std::string_view name) {
    std::optional<DeviceLevel> level;
    for (const Family& family : gpuQuality()) {
        if (!Contains(name, family.fragment)) continue;
        // A name can belong to two families, and the later one with a listed fragment wins. With
        // "Mali-G720-Immortalis", Mali finds only "G72" and says Middle, then Immortalis finds
        // "G720" and says High. A family that lists nothing for the name leaves the earlier level
        // alone.
        if (const auto listed = LevelIn(family.tiers, name)) level = listed;
    }
    return level;
}

}  // namespace Halmora
