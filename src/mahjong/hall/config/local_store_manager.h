#pragma once

#include "mahjong/vocabulary.h"

namespace Halmora {

/// The names of the settings that the hall and its scripts keep on the device.
namespace LocalSettingsKey {

/// A JSON object that gives, for each family of play modes, the one played last.
inline constexpr char RecentPlayMode[] = "RecentPlayMode";
inline constexpr char RecentPlayModeOther[] = "RecentPlayModeOther";
inline constexpr char RecentHZPlayMode[] = "normal";
inline constexpr char IsShow5Star[] = "isShow5Star";
inline constexpr char LastVipShow5Star[] = "LastVipShow5Star";
inline constexpr char NewFirstChargeSecondView[] = "NewFirstChargeSecondView";
inline constexpr char ShowFinchGodTips[] = "ShowFinchGodTips";
inline constexpr char LongAniSkip[] = "LongAniSkip";

}  // namespace LocalSettingsKey

namespace LocalStoreManager {

/// Null when the setting is empty.
Json GetJsonData(const std::string& key);
std::optional<std::string> GetRecentPlayMode(const std::string& family);

}  // namespace LocalStoreManager
}  // namespace Halmora
