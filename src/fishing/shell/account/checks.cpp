// The captcha and the face check that the account server may ask for before it answers a login.
#include "fishing/shell/account/account_server.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/event_center.h"

namespace Fish {

using namespace Platform;
using AccountServer::Reply;

namespace {

std::string TextOf(const Json& object, std::string_view name) { return TextForm(Member(object, name)); }

void OnCaptchaFailed(Args) { EventCenter::Trigger(Events::EVT_YIDUN_CAPTCHA_FAILED); }

void OnLiveDetectReturn(Args args) {
    EventCenter::Trigger(Events::EVT_YIDUN_LIVE_DETECT_RETURN, {TextOf(args[0].As<Json>(), "token")});
}

void OnLiveDetectFailed(Args args) {
    EventCenter::Trigger(Events::EVT_YIDUN_LIVE_DETECT_FAILED, {TextOf(args[0].As<Json>(), "msg")});
}

void OnFaceCheckError(Args args) {
    if (args.empty()) return;
    const auto error = args[0].As<Json>();
    const JsonObject result{{"code", Reply::IntOf(error, "code").value_or(0)}, {"info", TextOf(error, "info")}};
    EventCenter::Trigger(SdkEvents::MSG_LOGIN_FAILED, {Json(JsonObject{{"result", result}})});
}

}  // namespace

bool SDKInterface::StartCheck(const Json& result, const Delegate<void(Proof)>& repeat) {
    const std::optional<int> code = Reply::IntOf(result, "code");
    if (code == ERR_YIDUN_LIVE_FACE) {
        ShowYidunFaceDetect(TextOf(result, "sdk_yidun_face_track_id"), TextOf(result, "authorize_msg"),
                            TextOf(result, "authorize_msg2"), [repeat](Text trackId, Text dunToken) {
                                const YidunLiveFaceInfo proof(trackId, dunToken);
                                repeat(&proof);
                            });
    } else if (code == ERR_YIDUN_CAPTCHA_CODE) {
        const std::string trackId = TextOf(result, "yidunCaptchaTrackId");
        ShowYidunCaptcha(TextOf(result, "ydc"), [repeat, trackId](Text captchaId, Text validate) {
            const YidunCaptchaCodeInfo proof(trackId, captchaId, validate);
            repeat(&proof);
        });
    } else {
        return false;
    }
    return true;
}

void SDKInterface::OnCaptchaReturn(Args args) {
    const auto answer = args[0].As<Json>();
    if (const CheckAction action = std::exchange(yidunCaptchaAction, {})) {
        action(TextOf(answer, "yidunCaptchaId"), TextOf(answer, "yidunValidate"));
    }
    EventCenter::Trigger(Events::EVT_YIDUN_CAPTCHA_RETURN);
}

void SDKInterface::OnFaceCheckReturn(Args args) {
    const auto answer = args[0].As<Json>();
    const CheckAction action = std::exchange(yidunFaceDetectAction, {});
    if (Reply::IntOf(answer, "code") != 0) return EventCenter::Trigger(SdkEvents::MSG_LOGIN_FAILED);
    if (action) action(TextOf(answer, "sdk_yidun_face_track_id"), TextOf(answer, "dun_token"));
}

std::vector<SDKInterface::HostListener> SDKInterface::HostListeners() {
    return {
        {SdkEvents::YIDUN_CAPTCHA_RETURN, {this, &SDKInterface::OnCaptchaReturn}},
        {SdkEvents::YIDUN_CAPTCHA_FAILED, &OnCaptchaFailed},
        {SdkEvents::YIDUN_LIVE_DETECT_RETURN, &OnLiveDetectReturn},
        {SdkEvents::YIDUN_LIVE_DETECT_FAILED, &OnLiveDetectFailed},
        {SdkEvents::YIDUN_GET_LIVE_DETECT_INFO_RET, {this, &SDKInterface::OnFaceCheckReturn}},
        {SdkEvents::YIDUN_GET_LIVE_DETECT_INFO_ERR, &OnFaceCheckError},
    };
}

void SDKInterface::ListenToHost() {
    for (const auto& [evt, listener] : HostListeners()) EventCenter::Listen(evt, listener);
}

void SDKInterface::IgnoreHost() {
    for (const auto& [evt, listener] : HostListeners()) EventCenter::Ignore(evt, listener);
}

}  // namespace Fish
