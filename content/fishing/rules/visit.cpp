#include "visit.h"

#include "behaviour.h"
#include "fishing/shell/asset.h"
#include "fishing/shell/game.h"
#include "fishing/shell/global.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/popup/message_box.h"

namespace HotGame::Visit {

namespace {

/// The player has been told that the visit is over, or has left.
bool isOver = false;

void HangUp() {
    isOver = true;
    Game::playing = false;
    NetCenter::Close();
    NetCenter::Clear();
}

}  // namespace

void OpenScene(const std::string& name) {
    Global::SetCurrentScene(name);
    Asset::LoadTemplate({}, "ui_base", "UIManager");
}

void WatchConnection() {
    isOver = false;
    const auto onLoss = [](const auto&) { Abandon("string_connection_lost"); };
    EventCenter::Listen(Events::SOCKET_CONNECT_FAILED, onLoss);
    EventCenter::Listen(Events::SOCKET_CONNECT_ERROR, onLoss);
    NetCenter::Listen("socket_closed", onLoss);
}

void Leave() {
    HangUp();
    View::SetOrientation(true, false);
    Global::Get().pluginExit = true;
}

void Abandon(const std::string& reason) {
    // A lost server is often reported twice, by the socket and by the table's heartbeat.
    if (isOver) return;
    HangUp();
    const Ref<MessageBox> box = MessageBox::Inst();
    box ? box->Show(&Leave, reason) : Leave();
}

}  // namespace HotGame::Visit
