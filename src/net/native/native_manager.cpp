#include "net/native/native_manager.h"

#include "framework/events/notification.h"
#include "net/config/configs.h"
#include "net/native/native_wrapper.h"
#include "net/native/sdk_manager.h"
#include "net/native/third_sdk_event_type.h"
#include "net/session/session_events.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace Halmora {

using namespace Platform;
using VelKit::Notification;

namespace {

constexpr auto Send = &NativeWrapper::CallNativeFunction;

}  // namespace

void NativeManager::Init() {
    Notification::Listen("weixin_share_success_ret", {this, &NativeManager::OnShareSuccess}, Ref(this));
    Notification::Listen(kSetClientId, {this, &NativeManager::OnSetClientId}, Ref(this));
    Notification::Listen(SessionEvents::RawMsg, {this, &NativeManager::OnRawMag}, Ref(this));
    InitInterruptServer();
}

void NativeManager::InitInterruptServer() {
    const std::string path = BaseConfigs::getLoginPath();
    if (!Files::Exists(path)) return;
    const Json file = TryParseJson(Files::ReadText(path)).value_or(Json());
    if (!file.is_object()) return;

    BaseConfigs::Values& configs = BaseConfigs::Get();
    if (const Json* url = FindMember(file, "url")) HLConfigs::Get().loginUrl = TextForm(*url);
    if (const Json* debug = FindMember(file, "isdebug")) configs.IsOutputConsole = TextForm(*debug) == "1";
    OpenNativeLog(ToText(configs.IsOutputConsole));
    if (const Json* update = FindMember(file, "isUpdate")) configs.packagePlayMode = TextForm(*update) == "0" ? 1 : 2;
}

void NativeManager::OnShareSuccess(Args args) {
    SDKManager::SwitchCmd(args[0].ToString(), ThirdSDKEventType::NATIVE_WXSHARE_SUCCESS);
}

void NativeManager::OnSetClientId(Args args) {
    const Json callback = ParseJson(args[0].ToString(), kSetClientId);
    if (const Json& id = Member(callback, "clientId"); !id.is_null()) HLConfigs::Get().strClientId = TextForm(id);
}

void NativeManager::OnRawMag(Args args) {
    const auto text = args[0].As<std::string_view>();
    if (!Contains(text, "user_info")) return;
    const Json message = TryParseJson(text).value_or(Json());
    const Json& result = Member(message, "result");
    const Json& udata = Member(result, "udata");
    const Json* userId = FindMember(result, "userId");
    const Json* name = FindMember(udata, "name");
    const Json* level = FindMember(Member(udata, "title_info"), "stage");
    const Json* avatar = FindMember(udata, "purl");
    if (userId && name && level && avatar) {
        UpdateUserInfo(TextForm(*userId), TextForm(*name), TextForm(*level), TextForm(*avatar));
    }
}

void NativeManager::UpdateUserInfo(Text userId, Text name, Text level, Text avatar_url) {
    const JsonObject data{{"role_id", userId}, {"role_name", name}, {"role_level", level}, {"avatar_url", avatar_url}};
    Send({{"cmd", "UpdateUserInfo"}, {"data", WriteJson(data)}});
}

void NativeManager::SetSurvey(Text userId, Text kmJwtToken) {
    Send({{"cmd", "SetSurvey"}, {"userId", userId}, {"jwtToken", kmJwtToken}});
}

void NativeManager::Certification(Text citizenId, Text citizenName) {
    Send({{"cmd", "certification"}, {"citizenId", citizenId}, {"citizenName", citizenName}});
}

void NativeManager::RequestPermission(Text permissions) {
    Send({{"cmd", "applyForPermission"}, {"permission", permissions}});
}

void NativeManager::GetClientId() { Send({{"cmd", "getClientId"}}); }
void NativeManager::GetCurrentProcessMemory() { Send({{"cmd", "getCurrentProcessMemory"}}); }
void NativeManager::GetSchemeStr() { Send({{"cmd", "GetSchemeStr"}}); }
void NativeManager::ReportLBS() { Send({{"cmd", "reportLBS"}}); }
void NativeManager::OpenNativeLog(Text val) { Send({{"cmd", "OpenNativeLog"}, {"val", val}}); }
void NativeManager::OpenAppStore(Text url) { Send({{"cmd", "OpenAppStore"}, {"appUrl", url}}); }
void NativeManager::JumpAppMarket(Text market) { Send({{"cmd", "jumpAppMarket"}, {"market", market}}); }
void NativeManager::InsMJ(Text apkPath) { Send({{"cmd", "installMJAPK"}, {"apkPath", apkPath}}); }
void NativeManager::GotoNotificationSetting() { Send({{"cmd", "gotoNotificationSetting"}}); }

bool NativeManager::IsNotificationEnabled() const { return NativeWrapper::IsNotificationEnabled(); }
bool NativeManager::IsInstallWc() const { return MjConfigs::Get().isInstallWC; }

void NativeManager::sdkShare(Text title, Text content, OptionalText url, OptionalText pic, Text type, Text shareType) {
    JsonObject command{{"cmd", "share"}, {"title", title}, {"content", content}};
    if (url) command["url"] = *url;
    if (pic) command["pic"] = *pic;
    command.insert({{"type", type}, {"shareType", shareType}});
    Send(command);
}

void NativeManager::sdkShare_IOS(Text title, Text content, Text desc, Text url, Text picPath, Text scene,
                                 Text shareType) {
    JsonObject command{{"cmd", "share"},         {"title", title}, {"content", content}, {"desc", desc},
                       {"shareType", shareType}, {"scene", scene}, {"type", "wechat"}};
    if (shareType == "wxPic") {
        command["path"] = picPath;
    } else {
        command.insert({{"url", url}, {"picResPath", picPath}, {"picRes", "0"}});
    }
    Send(command);
}

void NativeManager::WechatSharePic(Text path, Text scene, Text title, Text, Text content) {
    if (!path.empty()) sdkShare(title, content, {}, path, scene, "pic");
}

void NativeManager::WechatShareUrl(Text url, Text scene, Text title, Text, Text content, Text) {
    sdkShare(title, content, url, {}, scene, "url");
}

}  // namespace Halmora
