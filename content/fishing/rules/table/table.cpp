/*
 * Opens the table scene and keeps it in step with the screen and the server. A new canvas size
 * halts play, empties the scene, measures the space again and requests a table. The answer to the
 * last such request sets the seat, the clock and the turn of the field, and hands the waves to the
 * shoal. Meanwhile a repeating beat watches both for keep-alives and for that answer.
 */
#include "table/table.h"

#include "fishing/shell/game.h"
#include "fishing/shell/utils.h"
#include "fishing/table/paths/path.h"
#include "fishing/table/space/game_view.h"
#include "fishing/table/space/position.h"
#include "fishing/table/space/ui.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/popup/back_key.h"
#include "fishing/table/ui/popup/message_box.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "platform/ui/rect_transform.h"
#include "presentation/sound/audio_sample.h"
#include "visit.h"

namespace HotGame {

using namespace Platform;

namespace {

constexpr float kCanvasUnitsInAViewUnit = 100;
constexpr float kHeartbeatSeconds = 10;
/// The server answers each beat with a keep-alive, and a request for a table at once. After this many beats without
/// either it is taken for gone, though the connection may stand.
constexpr int32_t kPatientBeats = 2;

}  // namespace

void Table::OnStart() {
    Visit::OpenScene("game");
    UI::canvas = host->GetCacheObject("main_canvas");
    UI::view = Node();
    UI::perspectiveCamera = Wired<Camera>("perspective_camera");
    UI::perspectiveCamera->cullingMask = static_cast<int>(Layers::Mask({"Perspective"}));
    // The two cameras share out the layers, so nothing is drawn twice.
    Camera::Main()->cullingMask = ~UI::perspectiveCamera->cullingMask;
    EventCenter::Trigger(Events::EVT_PERSPECTIVE_CAMERA_INIT, {0.f});

    OnEvent(Events::EVT_CANVAS_CHANGE, {this, &Table::OnCanvasChange});
    OnMessage("table_enter", &Table::OnEntered);
    BindMenu();
    OnEvent(Events::SOCKET_RECV_HEARTBEAT, [this](Args) { isHeard = true; });
    CallRepeating(kHeartbeatSeconds, kHeartbeatSeconds, [this] { Beat(); });
    EventSound::AudioSample::PlayMusic("sea");
}

void Table::Beat() {
    // Reading the flag also clears it for the next interval. If nothing answers the beat sent at
    // 10 s, the count is 1 at 20 s and 2 at 30 s, where the visit ends.
    silentBeats = std::exchange(isHeard, false) ? 0 : silentBeats + 1;
    waitingBeats = unanswered > 0 ? waitingBeats + 1 : 0;
    if (silentBeats >= kPatientBeats || waitingBeats >= kPatientBeats) return Visit::Abandon("string_connection_lost");
    NetCenter::Send({{"cmd", "heart_beat"}});
}

void Table::OnCanvasChange(Args) {
    const Vec2 size = UI::canvas->GetComponent<RectTransform>()->Size();
    // The event may come without a change of size, and a new request would then empty the table
    // for nothing.
    if (std::exchange(fittedSize, size) == size) return;

    // Until the answer comes, handlers that check this flag ignore news meant for the old layout.
    Game::playing = false;
    Wired<Bullets>("bullets")->Clear();
    Wired<Shoal>("fishes")->Clear();
    // Cameras first, then positions, then paths, since the paths are measured in the view.
    FitCameras(size);
    Position::Init();
    Fish::Path::Reload();
    ++unanswered;
    NetCenter::Send({{"cmd", "table_enter"}, {"params", {{"portrait", View::IsPortrait()}}}});
}

void Table::FitCameras(Vec2 canvasSize) {
    // A canvas 720 units high gives 3.6.
    const float halfHeight = canvasSize.y / 2 / kCanvasUnitsInAViewUnit;
    Camera::Main()->orthographicSize = halfHeight;

    // From here both cameras see the same of the plane z = 0, on which the paths lie.
    const float distance = halfHeight / std::tan(UI::perspectiveCamera->fieldOfView / 2 * kDegToRad);
    // With a half height of 3.6 and a field of view of 60 degrees, this is 6.24 in front of the
    // plane.
    UI::perspectiveCamera->Node()->Parent()->SetLocalPosition({0, 0, -distance});
}

void Table::OnEntered(const TableMessage& table) {
    // After two quick changes of size the first answer leaves 1 and is ignored, and the second
    // leaves 0 and is used.
    if (--unanswered > 0) return;
    if (table.seatId == 0) return Visit::Abandon("string_table_full");

    // Seat, flag and clock come before the calls below: `OnWave` drops waves while the flag is
    // off, and the seats are laid out around the own one.
    Game::tableId = table.tableId;
    Game::seatId = table.seatId;
    Game::playing = true;
    Utils::SetServerTime(table.now, table.startTime);
    if (View::IsPortrait()) Position::InitPortraitLater();

    const bool isTurned = Position::GetRelativeSeat(table.seatId) != table.seatId;
    GameView::inst->fishRoot->SetLocalEulerAngles({0, 0, isTurned ? 180 : 0});
    Wired<Seats>("seats")->Arrange();
    Wired<Shoal>("fishes")->Begin(table);
}

void Table::BindMenu() {
    const Ref<SceneObject> menu = host->GetCacheObject("menu");
    Utils::BindButton(menu, "leave", {this, &Table::AskToLeave});
    Utils::BindButton(menu, "guide", [] { UIPopup::Load("ui_table", "fish_guide"); });
    // The arguments are landscape and portrait, so passing the present state of portrait first
    // swaps the two.
    Utils::BindButton(menu, "turn", [] { View::SetOrientation(View::IsPortrait(), !View::IsPortrait()); });
    BackKey::RegisterBackKey({this, &Table::AskToLeave});
}

void Table::AskToLeave() {
    // A second press of the back key must not ask again over an open box.
    if (MessageBox::Current()) return;
    if (const auto box = MessageBox::Inst()) box->Show(&Visit::Leave, nullptr, "string_leave_table");
}

}  // namespace HotGame
