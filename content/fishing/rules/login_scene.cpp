/*
 * Takes the player from the first scene to the table through a chain of callbacks, each of which
 * starts the next step. The content download leads to the SDK login, then to the request for the
 * server's address, the socket connection, the "bind_user" message, and at last the sound bank and
 * the scene "game". The address is kept in a field between its request and the connection. A
 * failed download, a bad address reply or a server that stays silent ends the chain in
 * `Visit::Abandon`.
 */
#include "login_scene.h"

#include "fishing/config/config.h"
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/boot/game_launcher.h"
#include "fishing/shell/boot/res.h"
#include "fishing/shell/global.h"
#include "fishing/shell/utils.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "sounds.h"
#include "visit.h"

namespace HotGame {

using namespace Platform;

namespace {

/// How long the game server has to accept the player.
constexpr float kBindSeconds = 10;

}  // namespace

void LoginScene::OnStart() {
    Visit::OpenScene("login");
    Utils::BindButton(Node(), "leave", &Visit::Leave);
    // The listeners are in place before the download starts, because its end sets off the login,
    // and the login sets off the connection.
    OnEvent(SdkEvents::MSG_LOGIN_SUCCESS, {this, &LoginScene::OnLoggedIn});
    OnEvent(Events::SOCKET_CONNECT_SUCCESS, {this, &LoginScene::OnConnected});
    OnMessage("bind_user", [self = Ref(this)](const Json&) {
        // Set before the table opens, so that the timer in OnConnected does not give up on an
        // accepted player while the sounds still load.
        self->isBound = true;
        self->StartRoutine(self->OpenTable());
    });

    Say("string_fetching");
    Res::SyncGroups({this, &LoginScene::ShowProgress}, {this, &LoginScene::OnFetched}, {"game"});
}

// The download and the web request may end after the player has left.

void LoginScene::ShowProgress(float fraction) {
    if (!IsDestroyed()) Wired<Image>("Fill")->SetFillAmount(fraction);
}

void LoginScene::OnFetched(bool succeeded) {
    if (IsDestroyed()) return;
    if (!succeeded) return Visit::Abandon("string_connection_lost");
    ShowProgress(1);
    Say("string_logging_in");
    FrameworkHost::Sdk()->loginByType(Global::Get().loginTypeAuto);
}

void LoginScene::OnLoggedIn(Args args) {
    // Stored for the whole visit: OnConnected sends it to the server, and so does each shot and
    // catch at the table.
    RoleData::userId = Parse<int64_t>(TextForm(Member(args[0].As<Json>(), "userId")));
    Say("string_connecting");
    SDK::GetConn({this, &LoginScene::OnAddress});
}

void LoginScene::OnAddress(int code, const std::string& text) {
    if (IsDestroyed()) return;
    // Text that is not JSON becomes an empty value, which has no "ip" and so fails the same check
    // as an error code.
    address = Member(TryParseJson(text).value_or(Json()), "result");
    if (code != Utils::kHttpOk || !HasMember(address, "ip")) return Visit::Abandon("string_connection_lost");
    NetCenter::Connect(AsString(Member(address, "ip")), AsInt(Member(address, "port")));
}

void LoginScene::OnConnected(Args) {
    const JsonObject params{{"userId", RoleData::userId},
                            {"authorCode", Global::Get().authorCode},
                            {"bind_flag", Member(address, "bind_flag")},
                            {"encrypt_key", Member(address, "encrypt_key")}};
    NetCenter::Send({{"cmd", "bind_user"}, {"params", params}});
    // A server that took the connection may still never answer.
    CallAfter(kBindSeconds, [self = Ref(this)] {
        if (!self->isBound) Visit::Abandon("string_connection_lost");
    });
}

Routine LoginScene::OpenTable() {
    // The scene waits for the bank, so that the table's first sounds find it loaded.
    co_await Sounds::Load();
    GameLauncher::LoadScene("game");
}

void LoginScene::Say(const std::string& textKey) { Wired<Label>("status")->SetText(Config::Str(textKey)); }

}  // namespace HotGame
