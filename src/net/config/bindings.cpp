/*
 * Registers the configuration classes and the stored settings under the names that scripts use.
 * The Boost.Describe lists name the fields of three `Values` structs, and `DescribeValues` turns
 * each listed field into a property, so a field left off its list gets none. Computed values are
 * added by hand as getters. The stored settings go through `AddSetting`, which makes a getter and
 * a setter from one `NamedSetting`. No `Values` object is touched until one of the registered
 * accessors runs.
 */
#include "framework/core/logging.h"
#include "net/config/configs.h"
#include "net/config/data_storage.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;

// clang-format off
BOOST_DESCRIBE_STRUCT(BaseConfigs::Values, (),
    (IsOutputConsole, packagePlayMode, cdnVer, UdVersion, isApk, osDir, bundleVersion, uikg, channel, isTestCancelURL,
     requestAddress, fromScene, cdnmode, moduleABResEnabled, isIOSColdUpdate, platform, ABRes, bundleVersionCode,
     isMjGame, isUseLua, snsId, wxAppId))
BOOST_DESCRIBE_STRUCT(HLConfigs::Values, (), (strClientId, loginUrl))
BOOST_DESCRIBE_STRUCT(Configs::Values, (),
    (cdnurl, cdnUrl2, mainclientId, mainintClientId, mainloginUrl, currentKey, loginUrl, url, clientId, intClientId))
// clang-format on

namespace {

/// Each value is a property, so that describing it is not its first use.
template <class T>
void DescribeValues(Description<T>& description) {
    using Members = boost::describe::describe_members<typename T::Values, boost::describe::mod_public>;
    // `mp_for_each` passes a descriptor object per field, but only its type matters, as
    // `Member::name` and `Member::pointer` are static. That is why both accessors can do without a
    // capture.
    boost::mp11::mp_for_each<Members>([&]<class Member>(Member) {
        using Held = std::remove_reference_t<decltype(T::Get().*Member::pointer)>;
        // `T::Get` stays inside the accessors. Its first call fixes the defaults, and for
        // `Configs` these are copies of the other classes' values, so a call made here could take
        // the login address before the override file is applied.
        description.StaticProperty(
            Member::name, [] { return T::Get().*Member::pointer; },
            [](Held value) { T::Get().*Member::pointer = std::move(value); });
    });
}

// Adds what the two account classes share and returns the description, so that the caller can
// chain its own entries. `T::Values` and `T::Get` hide those of `BaseConfigs`, so `DescribeValues`
// adds just the account's own fields here.
template <class T>
Description<T> DescribeAccount(std::string_view name) {
    auto account = Describe<T, BaseConfigs>(name);
    DescribeValues(account);
    return account.Constant("appId", T::appId)
        .Constant("gameId", T::gameId)
        .Constant("projectId", T::projectId)
        .Constant("cloudId", T::cloudId)
        .Constant("fish_sns", T::fish_sns)
        .StaticProperty("crashReportAppId", &T::crashReportAppId);
}

void DescribeConfigs() {
    using VelKit::VAZizev;
    auto base = Describe<BaseConfigs>("BaseConfigs");
    DescribeValues(base);
    base.Constant("IsOpenReport", BaseConfigs::IsOpenReport)
        .Constant("LuaSrcDir", BaseConfigs::LuaSrcDir)
        .Constant("VERSION", BaseConfigs::VERSION)
        .Constant("AntiAddictionNamespace", BaseConfigs::AntiAddictionNamespace)
        .Constant("webglCDNMode", BaseConfigs::webglCDNMode)
        .Constant("IsJudgeXY", BaseConfigs::IsJudgeXY)
        .Constant("isMiniGame", BaseConfigs::isMiniGame)
        .Constant("isMiniGameHall", BaseConfigs::isMiniGameHall)
        .Constant("UpdateLocalABVersion", BaseConfigs::UpdateLocalABVersion)
        .Constant("PackageName", BaseConfigs::PackageName)
        .StaticProperty(
            "WebGL_VConsole_OutPut", [] { return VAZizev::IsOutputWebConsole.load(); },
            [](bool isOn) { VAZizev::IsOutputWebConsole = isOn; })
        .StaticProperty("PlayMode", &BaseConfigs::PlayMode)
        .StaticProperty("getLoginPath", &BaseConfigs::getLoginPath)
        .StaticProperty("ABZipPath", &BaseConfigs::ABZipPath)
        .StaticProperty("ABZipFilePath", &BaseConfigs::ABZipFilePath)
        .StaticProperty("XYPath", &BaseConfigs::XYPath)
        .StaticProperty("BiServerUrl", &BaseConfigs::BiServerUrl)
        .StaticProperty("appAccountCancelURL", &BaseConfigs::appAccountCancelURL)
        .StaticProperty("fish_versin", &BaseConfigs::fish_versin);

    // `HLConfigs::Values` holds just two fields, so the content roots and client ids are getters
    // worked out at each read. `url` has no setter: it shows whatever `loginUrl` holds at that
    // moment. In `Configs` the same names are stored fields, and there `url` and `loginUrl` are
    // two separate copies.
    DescribeAccount<HLConfigs>("HLConfigs")
        .StaticProperty("cdnurl", &HLConfigs::cdnurl)
        .StaticProperty("cdnUrl2", &HLConfigs::cdnUrl2)
        .StaticProperty("clientId", &HLConfigs::clientId)
        .StaticProperty("intClientId", &HLConfigs::intClientId)
        .StaticProperty("url", [] { return HLConfigs::Get().loginUrl; });
    DescribeAccount<Configs>("Configs").StaticProperty("designRatio", &Configs::designRatio);
}

// The setting is a template argument, bound by reference to a static constant, so the lambdas can
// name it without a capture.
template <const auto& setting>
void AddSetting(Description<void>& storage, std::string_view constant, std::string_view getter,
                std::string_view setter) {
    // The constant gives scripts the storage key, which can differ from the constant's own name:
    // `DOWNL_NAME` holds "ABZip". An empty name leaves the constant out.
    if (!constant.empty()) storage.Constant(constant, setting.key);
    storage.StaticMethod(getter, [] { return setting.Get(); }).StaticMethod(setter, [](decltype(setting.Get()) value) {
        setting.Save(value);
    });
}

void DescribeDataStorage() {
    using D = DataStorage;
    auto storage = DescribeNamespace("DataStorage");
    AddSetting<D::DOWNL_NAME>(storage, "DOWNL_NAME", "GetDownlMd5", "SaveDownlMd5");
    AddSetting<D::LoginUrl>(storage, "LoginUrl", "GetUrlPath", "SaveUrlPath");
    AddSetting<D::LoginUrlIndex>(storage, "LoginUrlIndex", "GetLoginUrlIndex", "SaveLoginUrlIndex");
    AddSetting<D::LoginToken>(storage, "LoginToken", "GetLoginToken", "SaveLoginToken");
    AddSetting<D::JwtToken>(storage, "JwtToken", "GetJwtToken", "SaveJwtToken");
    // No constant is published for these two keys; scripts get just the getter and the setter.
    AddSetting<D::VIRELoginToken>(storage, "", "GetVIRELoginToken", "SaveVIRELoginToken");
    AddSetting<D::VIREJwtToken>(storage, "", "GetVIREJwtToken", "SaveVIREJwtToken");
    AddSetting<D::BGM_Volume>(storage, "BGM_Volume", "GetBgmVolume", "SaveBGMVolume");
    AddSetting<D::BGM_Mute>(storage, "BGM_Mute", "GetBgmMute", "SaveBGmMute");
    AddSetting<D::SFX_Volume>(storage, "SFX_Volume", "GetSFXVolume", "SaveSFXVolume");
    AddSetting<D::SFX_Mute>(storage, "SFX_Mute", "GetSFXMute", "SaveSFXMute");
    AddSetting<D::ZhenDong>(storage, "ZhenDong", "GetZhenDong", "SaveZhenDong");
    AddSetting<D::fangyan>(storage, "fangyan", "GetIsFangyan", "SaveIsFangyan");
    AddSetting<D::chupaiType>(storage, "chupaiType", "GetChupaiType", "SaveChupaiType");
    AddSetting<D::Table_Skin>(storage, "Table_Skin", "GetTableSkin", "SaveTableSkin");
    AddSetting<D::Tile_Skin>(storage, "Tile_Skin", "GetTileSkin", "SaveTileSkin");
    AddSetting<D::FdChuPai>(storage, "FdChuPai", "GetFdChuPai", "SaveFdChuPai");
    AddSetting<D::DanJi>(storage, "DanJi", "GetDanJi", "SaveDanJi");

    // A function pointer carries no default arguments, so the fallback values are given again in
    // braces beside the getters.
    storage.Constant("PPS_UUID", D::PPS_UUID.key)
        .Constant("Version", "VERSION")
        .Constant("AGREELOGIN", "AGREELOGIN")
        .StaticMethod("SaveFloat", &D::SaveFloat)
        .StaticMethod("GetFloat", &D::GetFloat, {0.f})
        .StaticMethod("SaveBool", &D::SaveBool)
        .StaticMethod("GetBool", &D::GetBool, {false})
        .StaticMethod("SaveInt", &D::SaveInt)
        .StaticMethod("GetInt", &D::GetInt, {0})
        .StaticMethod("SaveString", &D::SaveString)
        .StaticMethod("GetString", &D::GetString, {""})
        .StaticMethod("WXSetString", &D::WXSetString)
        .StaticMethod("WXGetString", &D::WXGetString, {""});
}

const Bindings kConfigs(DescribeConfigs);
const Bindings kDataStorage(DescribeDataStorage);

}  // namespace
}  // namespace Halmora
