#pragma once

#include "net/vocabulary.h"

namespace Halmora {

/// Turns a login into an open hall session. Main thread only.
///
/// A native login and a web login both give a platform account. `LoginGame` trades its token for one of the mahjong
/// product, binds that on the product's account server, and connects to the hall server that the reply names. Only the
/// web login reports failure; after it, the chain just stops, and takes its waiting window away.
class LoginManager {
public:
    using Text = const std::string&;

    /// Raised with [text] when a web login fails.
    static constexpr char NATIVE_LOGIN_FAILED_1[] = "NATIVE_LOGIN_FAILED_1";

    /// The base of the web logins. Each one replaces it by the configured base, in this edition.
    static inline std::string loginUrl;
    /// A logout or an account switch is under way.
    static inline bool isChange = false;

    /// The web guest login.
    static void LoginLogic();
    static void LoginByToken(Text token);
    static void LoginResult(bool ok, Text text);

    /// Takes the host's reply to a native login.
    static void LoginSuc(Text text);
    static void VIRELoginSuc(Text text);
    /// Takes a login result: "token", "jwttoken", "userId" and perhaps "deviceId".
    static void LoginGame(Text text);
    /// Takes the reply of the product's account server.
    static void nvmjloginSuccess(Text text);
    /// In the live-stream edition the host's reply is the account session itself.
    static void HLSdkLoginSuc(Text text);
    static void loginAndroid(Text text);
    static void loginIos(Text text);

    /// Opens the waiting window, then `EnterHall`.
    static void EnterGame();
    /// Connects the hall session to the account session's server.
    static void EnterHall();

    /// `LogoutLogic`, and the host's logout too.
    static void Logout();
    /// Closes the session and goes back to the login screen.
    static void LogoutLogic();

    static void Login(const Callback& action) { action(); }
    /// Opens the waiting window, and asks the host for that kind of login.
    static void LoginByType(Text type);
    static void SharePic(Text path, Text scene, Text title, Text desc, Text content);
};

}  // namespace Halmora
