#pragma once

#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The requests to the host that are about neither login nor payment. Main thread only.
class NativeManager : public VelKit::Singleton<NativeManager> {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    /// The host's answer to `GetClientId`.
    static constexpr char kSetClientId[] = "set_clientId";

    /// Starts to listen, and applies the login override file. `NativeWrapper::Init` calls it.
    void Init();
    /// Applies "url", "isdebug" and "isUpdate" from that file, if it exists and holds a JSON object.
    void InitInterruptServer();

    void GetClientId();
    void UpdateUserInfo(Text userId, Text name, Text level, Text avatar_url);
    void SetSurvey(Text userId, Text kmJwtToken);
    /// Real-name registration.
    void Certification(Text citizenId, Text citizenName);

    void GetCurrentProcessMemory();
    void GetSchemeStr();
    void ReportLBS();
    void RequestPermission(Text permissions);
    void OpenNativeLog(Text val);
    void OpenAppStore(Text url);
    void JumpAppMarket(Text market);
    /// Installs a downloaded app package.
    void InsMJ(Text apkPath);
    bool IsNotificationEnabled() const;
    void GotoNotificationSetting();

    bool IsInstallWc() const;
    void sdkShare(Text title, Text content, OptionalText url, OptionalText pic, Text type, Text shareType);
    void sdkShare_IOS(Text title, Text content, Text desc, Text url, Text picPath, Text scene, Text shareType);
    /// Does nothing for an empty path.
    void WechatSharePic(Text path, Text scene, Text title, Text desc, Text content);
    void WechatShareUrl(Text url, Text scene, Text title, Text desc, Text content, Text picResPath);

private:
    void OnShareSuccess(Args args);
    void OnSetClientId(Args args);
    void OnRawMag(Args args);
};

}  // namespace Halmora
