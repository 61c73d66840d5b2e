/*
 * Carries out the commands that reach the host as JSON text. `callSDKFunction` parses the text,
 * looks up its `cmd` in `kCommands`, tells the listeners of `OnCommand` and then runs the handler.
 * Handlers return nothing: a result goes back through `Answer` as a named message, and questions
 * to the user are shown as a `Sheet`.
 */
#include "platform/host/commands.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "platform/host/host_conduct.h"
#include "platform/host/package_properties.h"
#include "platform/host/sheet.h"
#include "platform/scene/frame_loop.h"

namespace Platform::Host {
namespace {

// `ask` counts as consent, because the handlers that use this show no question.
bool GoesAhead(HostConduct::Outcome outcome) {
    return outcome == HostConduct::Outcome::ask || outcome == HostConduct::Outcome::succeed;
}

void GiveClientId(const Json&) { Answer("set_clientId", {{"clientId", PackageProperties::Current().clientId}}); }

void GiveHostClientId(const Json&) { Answer("hostClientId", {{"clientId", PackageProperties::Current().kmClientId}}); }

void GiveScheme(const Json&) { Answer("schemeStr", {{"scheme", HostConduct::Current().scheme}}); }

void GiveProcessMemory(const Json&) {
    // Kilobytes become whole megabytes, rounded down: 204800 gives 200.
    Answer("CurrentProcessMemory", {{"megabytes", Process::Current().residentKilobytes >> 10}});
}

void Logout(const Json&) { Answer("login_out_ret"); }

void Share(const Json&) {
    Answer(GoesAhead(HostConduct::Current().share) ? "weixin_share_success_ret" : "weixin_share_failed_ret");
}

void AskPermission(const Json& command) {
    Answer("native_permission_result",
           {{"permission", Member(command, "permission")}, {"granted", GoesAhead(HostConduct::Current().permission)}});
}

/// Only the form of the number is checked.
void Certify(const Json& command) {
    // The length is counted in bytes and the digits are not looked at, so 18 bytes of any kind
    // with a name beside them give code 0.
    const bool isValid =
        TextForm(Member(command, "citizenId")).size() == 18 && !TextForm(Member(command, "citizenName")).empty();
    Answer("native_antiAddiction_certification", {{"code", isValid ? 0 : 1}});
}

void OpenStore(const Json& command) { OpenUrl(TextForm(Member(command, "appUrl"))); }

void OpenNotificationSetting(const Json&) {
    // Each button gets its own function, which holds its choice by value because the call to
    // `allow` is over when the button is pressed. The choice goes only into `Device`; no answer is
    // sent.
    const auto allow = [](bool isAllowed) {
        return [isAllowed] { Device::Current().notificationsEnabled = isAllowed; };
    };
    Sheet{"HostNotificationSheet",
          "系统设置",
          "允许通知？",
          "这是模拟的系统设置",
          {{"deny", "不允许", allow(false)}, {"allow", "允许", allow(true)}}}
        .Show();
}

void AskExit(const Json&) {
    // Cancelling has no action attached, so only the other button asks the frame loop to quit.
    Sheet{"HostExitSheet", "提示", "退出游戏？", "", {{"cancel", "取消"}, {"exit", "退出", &FrameLoop::RequestQuit}}}
        .Show();
}

void ShowCollectedInfo(const Json&) {
    Sheet{"HostPrivacySheet", "信息收集清单", "没有收集任何信息", "此设备上没有第三方服务", {{"ok", "知道了"}}}.Show();
}

void InstallPackage(const Json&) { Log::Warning("A phone's app package cannot be installed here"); }

struct Command {
    std::string_view name;
    void (*run)(const Json& command);
};

// Names must match exactly, including case. The first match wins, so a name listed twice would run
// only its first handler. Several names may share a handler, as `getSms` and `getSmsB` do.
constexpr Command kCommands[] = {
    {"getClientId", GiveClientId},
    {"getHostClientId", GiveHostClientId},
    {"GetSchemeStr", GiveScheme},
    {"getCurrentProcessMemory", GiveProcessMemory},
    {"updateUrl", SetAccountUrl},
    {"loginByType", LoginByType},
    {"loginByToken", LoginByToken},
    {"loginByLiveAccount", LoginByPassword},
    {"mobileLogin", LoginByPhone},
    {"logoutAccount", Logout},
    {"getSms", SendSmsCode},
    {"getSmsB", SendSmsCode},
    {"bindByVerifyCode", BindPhone},
    {"checkUserIsBindMobile", CheckPhoneIsBound},
    {"unbind", Unbind},
    {"pay", Pay},
    {"share", Share},
    {"applyForPermission", AskPermission},
    {"certification", Certify},
    {"OpenAppStore", OpenStore},
    {"gotoNotificationSetting", OpenNotificationSetting},
    {"ask_sdk_exit_ornot", AskExit},
    {"showCollectedThirdInfo", ShowCollectedInfo},
    {"showCollectedThirdInfoWith", ShowCollectedInfo},
    {"showCollectedUserInfo", ShowCollectedInfo},
    {"installMJAPK", InstallPackage},
};

}  // namespace

void callSDKFunction(std::string_view text) {
    // A command has no way to fail towards its sender.
    Guard("running a host command", [text] {
        const Json command = ParseJson(text, "a host command");
        const Command* known = std::ranges::find(kCommands, AsString(RequireMember(command, "cmd")), &Command::name);
        // Listeners come before the handler and also hear commands that the table lacks, which
        // lets other code take those on.
        OnCommand()(command);
        if (known != std::end(kCommands)) known->run(command);
    });
}

Chain<const Json&>& OnCommand() {
    // Made on first use, so listeners can be added before any command arrives, whatever the order
    // of start-up.
    static Lasting<Chain<const Json&>> listeners;
    return *listeners;
}

}  // namespace Platform::Host
