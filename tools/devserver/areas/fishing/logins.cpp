// The fishing account server's logins, its SMS codes, and the checks that it may ask for first.
#include "devserver/areas/fishing/angler.h"
#include "devserver/areas/login.h"
#include "platform/crypto/digest.h"

namespace DevServer {
namespace {

using namespace Platform;

constexpr int kCaptchaCode = 11394;
constexpr int kFaceCheckCode = 11978;

struct Logins {
    std::string check;  ///< "captcha" or "face" while every login call must pass one.
    std::string trackId;
    std::map<std::string, std::string> smsCodes;  ///< By phone number.
};

/// The demand for the pending check, unless the request passes it. Any answer to the right track passes.
std::optional<Reply> DemandCheck(Logins& logins, const Request& request) {
    if (logins.check.empty()) return std::nullopt;
    const bool isFace = logins.check == "face";
    const char* track = isFace ? "sdk_yidun_face_track_id" : "yidunCaptchaTrackId";
    const char* answer = isFace ? "dun_token" : "yidunValidate";
    if (ValueOr(request.parameters, track) == logins.trackId && !ValueOr(request.parameters, answer).empty()) {
        logins.check.clear();
        return std::nullopt;
    }
    if (!isFace) return Reply::Result({{"code", kCaptchaCode}, {track, logins.trackId}, {"ydc", "captcha"}});
    return Reply::Result({{"code", kFaceCheckCode},
                          {track, logins.trackId},
                          {"authorize_msg", "请完成人脸识别"},
                          {"authorize_msg2", "仅用于确认账号归属"}});
}

Reply LoggedIn(Server& server, Player& player) {
    server.players.SetCurrent(player);
    const Angler& angler = AnglerOf(player);
    return Reply::Result({{"userId", angler.userId},
                          {"token", angler.token},
                          {"jwttoken", "jwt." + angler.token},
                          {"authorCode", angler.authorCode},
                          {"userPwd", angler.userPwd}});
}

std::string DigestOf(const Angler& angler, const std::string& password) {
    return ToHex(Sha256(AsBytes(angler.userPwd + password)));
}

/// A code is good once.
void UseSmsCode(Server& server, const std::string& mobile, const Request& request) {
    auto& codes = server.Shared<Logins>().smsCodes;
    if (!codes.contains(mobile) || codes[mobile] != request.Param("vcode")) throw Error("验证码错误");
    codes.erase(mobile);
}

Player& OwnerOfPhone(Server& server, const Request& request) {
    return PlayerWith(server, &Angler::mobile, request.Param("mobile"));
}

Reply CrossLogin(Server& server, const Request& request) {
    return LoggedIn(server, PlayerOfSnsRequest(server, request));
}

Reply GuestLogin(Server& server, const Request& request) {
    if (request.Param("uuid").empty()) throw ArgumentError("The device has no id");
    return LoggedIn(server, server.players.OfGuest(request.Param("uuid")));
}

Reply TokenLogin(Server& server, const Request& request) {
    return LoggedIn(server, PlayerWith(server, &Angler::token, request.Param("token")));
}

Reply PasswordLogin(Server& server, const Request& request) {
    Player& player = OwnerOfPhone(server, request);
    const Angler& angler = AnglerOf(player);
    if (angler.passwordDigest != DigestOf(angler, request.Param("password"))) throw Error("密码错误");
    return LoggedIn(server, player);
}

Reply SmsLogin(Server& server, const Request& request) {
    UseSmsCode(server, request.Param("mobile"), request);
    return LoggedIn(server, OwnerOfPhone(server, request));
}

/// The platform's own login stands in for the chat service's.
Reply ChatLogin(Server& server, const Request& request) {
    return LoggedIn(server, server.players.By(&Account::snsToken, request.Param("snsToken")));
}

Reply SendSmsCode(Server& server, const Request& request) {
    const std::string& mobile = request.Param("mobile");
    if (mobile.size() != 11) throw ArgumentError("手机号格式不正确");
    server.Shared<Logins>().smsCodes[mobile] = ToText(std::stoul(RandomDigits(7), nullptr, 16) % 1'000'000, "D6");
    return Reply::Result();
}

Reply ChangePassword(Server& server, const Request& request) {
    UseSmsCode(server, request.Param("mobile"), request);
    Angler& angler = AnglerOf(OwnerOfPhone(server, request));
    angler.passwordDigest = DigestOf(angler, request.Param("password"));
    return Reply::Result();
}

Reply BindPhone(Server& server, const Request& request) {
    Angler& angler = AnglerOf(NamedPlayer(server, request));
    if (angler.userPwd != request.Param("passwd")) throw Error("登录已失效");
    const std::string mobile = Replace(request.Param("snsId"), "mobile:", "");
    UseSmsCode(server, mobile, request);
    for (Player& other : server.players.All()) {
        if (AnglerOf(other).mobile == mobile && &AnglerOf(other) != &angler) throw Error("该手机号已绑定其他账号");
    }
    angler.mobile = mobile;
    return Reply::Result();
}

void Install(Server& server) {
    Logins& logins = server.Shared<Logins>();
    OnFishingPath(server, "open/v3/user/processSnsId", CrossLogin);

    const std::pair<const char*, Reply (*)(Server&, const Request&)> calls[] = {
        {"open/v4/user/ios/creategt", GuestLogin},   {"open/v4/user/ios/lbtoken", TokenLogin},
        {"open/v4/user/ios/checkpd", PasswordLogin}, {"open/v4/user/checkSmsVerifyCode", SmsLogin},
        {"open/v3/user/ios/psid", ChatLogin},        {"open/v4/user/sendSmsVerifyCode", SendSmsCode},
        {"open/v5/user/ios/senscode", SendSmsCode},  {"open/v4/user/ios/changepd", ChangePassword},
        {"open/v6/user/ios/dobbsnid", BindPhone},
    };
    for (const auto& [path, answer] : calls) {
        OnSignedFishingPath(server, path, [&logins, answer](Server& server, const Request& request) {
            const std::optional<Reply> demand = DemandCheck(logins, request);
            return demand ? *demand : answer(server, request);
        });
    }

    server.OnCommand("login-check", "captcha|face|none", "ask fishing logins for a check, until one passes it",
                     [&logins](const Words& words) {
                         const std::string& kind = Word(words, 0);
                         if (kind != "captcha" && kind != "face" && kind != "none")
                             throw KeyError("There is no check \"{}\"", kind);
                         logins.check = kind == "none" ? "" : kind;
                         logins.trackId = RandomDigits();
                         return "";
                     });
    server.OnCommand("sms", "PHONE", "print the code that was sent to the phone", [&logins](const Words& words) {
        if (!logins.smsCodes.contains(Word(words, 0))) throw KeyError("No code is waiting there");
        return logins.smsCodes[words[0]];
    });
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
