#pragma once

#include <string>
#include <type_traits>

#include "framework/core/serialize_data.h"

namespace Halmora {

/// One of the hall's settings: its key, its type and its default.
template <class T>
struct NamedSetting {
    using Store = VelKit::SerializeData;
    static constexpr bool kIsText = std::is_same_v<T, std::string>;

    const char* key;
    std::conditional_t<kIsText, std::string_view, T> defaultValue{};

    T Get() const {
        if constexpr (std::is_same_v<T, bool>) return Store::GetBool(key, defaultValue);
        if constexpr (std::is_same_v<T, int32_t>) return Store::GetInt(key, defaultValue);
        if constexpr (std::is_same_v<T, float>) return Store::GetFloat(key, defaultValue);
        if constexpr (kIsText) return Store::GetString(key, defaultValue);
    }

    void Save(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) Store::SaveBool(key, value);
        if constexpr (std::is_same_v<T, int32_t>) Store::SaveInt(key, value);
        if constexpr (std::is_same_v<T, float>) Store::SaveFloat(key, value);
        if constexpr (kIsText) Store::SaveString(key, value);
    }
};

/// The hall's named settings: `DataStorage::BGM_Volume.Get()`. The reads and writes under any key are inherited.
struct DataStorage : VelKit::SerializeData {
    static constexpr NamedSetting<std::string> PPS_UUID{"uuid"};
    static constexpr NamedSetting<std::string> DOWNL_NAME{"ABZip"};  ///< The digest of the downloaded archive.
    static constexpr NamedSetting<std::string> LoginUrl{"loginUrl"};
    static constexpr NamedSetting<int32_t> LoginUrlIndex{"LoginUrlIndex"};

    // Credentials. The settings keep these keys in the protected store, whoever reads or writes them.
    static constexpr NamedSetting<std::string> LoginToken{"LoginToken"};
    static constexpr NamedSetting<std::string> JwtToken{"jwttoken"};
    static constexpr NamedSetting<std::string> VIRELoginToken{"VIRELoginToken"};
    static constexpr NamedSetting<std::string> VIREJwtToken{"VIREJwtToken"};

    static constexpr NamedSetting<float> BGM_Volume{VelKit::SettingKeys::kBgmVolume, 1};
    static constexpr NamedSetting<bool> BGM_Mute{"bgm_Mute"};
    static constexpr NamedSetting<float> SFX_Volume{VelKit::SettingKeys::kSfxVolume, 1};
    static constexpr NamedSetting<bool> SFX_Mute{"sfx_Mute"};
    static constexpr NamedSetting<bool> ZhenDong{VelKit::SettingKeys::kVibration, true};

    // The scripts' table options.
    static constexpr NamedSetting<bool> fangyan{"fangyan"};
    static constexpr NamedSetting<bool> chupaiType{"chupai", true};
    static constexpr NamedSetting<int32_t> Table_Skin{"Table_Skin"};
    static constexpr NamedSetting<int32_t> Tile_Skin{"Tile_Skin", 1};
    static constexpr NamedSetting<bool> FdChuPai{"fdchupai", true};
    static constexpr NamedSetting<bool> DanJi{"danji"};

    /// Unlike the base's pair, these do store.
    static std::string WXGetString(std::string_view key, std::string_view defaultValue = "");
    static void WXSetString(std::string_view key, std::string_view value);
};

}  // namespace Halmora
