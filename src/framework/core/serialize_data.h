#pragma once

#include <string>
#include <string_view>

namespace VelKit {

/// The hall's typed settings. Every write is saved at once. A failure is logged: a write then loses its value, and a
/// read gives the default. Only `HasKey` lets an error through.
class SerializeData {
public:
    static void SaveInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);

    static void SaveFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static void SaveString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    /// A bool is stored as the integer 1 or 0, and only 1 reads as true.
    static void SaveBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);

    static bool HasKey(std::string_view key);

    /// The pair of the mini-program build, which stores nothing here.
    static std::string WXGetString(std::string_view, std::string defaultValue = "") { return defaultValue; }
    static void WXSetString(std::string_view, std::string_view) {}
};

/// The named settings that the framework reads itself.
namespace SettingKeys {
inline constexpr char kBgmVolume[] = "bgm_volume";
inline constexpr char kSfxVolume[] = "sfx_volume";
inline constexpr char kVibration[] = "zhendong";
}  // namespace SettingKeys

}  // namespace VelKit
