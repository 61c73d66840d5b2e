/*
 * Draws the players around the table and keeps their gold. Callers name a seat by the server's id,
 * and `Part` turns it into a place on this screen, while the gold is indexed by the server's id
 * itself. `Arrange` has to run once the own seat and the orientation are known. After that the
 * roster, shots and catches change single parts of a place.
 */
#include "table/seats.h"

#include "fishing/config/weapons.h"
#include "fishing/shell/game.h"
#include "fishing/shell/utils.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/space/position.h"
#include "fishing/table/space/view.h"
#include "platform/ui/label.h"

namespace HotGame {

using namespace Platform;

namespace {

constexpr int32_t kPlaces = 4;
constexpr float kPivotHeight = 40;  ///< Above the edge of the fish area.
constexpr float kRecoil = 12;

int32_t SeatCount() { return View::IsPortrait() ? 2 : kPlaces; }

}  // namespace

void Seats::OnStart() { OnMessage("table_seats", &Seats::OnSeats); }

Vec2 Seats::PivotOf(int32_t seatId) {
    // The table's own frame has seat 1 at the bottom, and in portrait the own seat's band is the wide one wherever it
    // is.
    const Vec2 pivot =
        View::IsPortrait() ? Position::GetFirePositionPortraitUI(seatId) : Position::GetFirePositionUI(seatId);
    return Position::ConvertPtUI(pivot);
}

void Seats::Arrange() {
    // Places count from 1 and children from 0. In portrait the third and fourth are hidden.
    for (int32_t place = 1; place <= kPlaces; ++place) Node()->Child(place - 1)->SetActive(place <= SeatCount());

    for (int32_t seatId = 1; seatId <= SeatCount(); ++seatId) {
        const Vec2 pivot = PivotOf(seatId);
        // 1 for a cannon in the lower half, which faces up, and -1 for one in the upper half,
        // which is turned by 180 degrees.
        const float inward = -Sign(pivot.y);
        const Vec3 facing(0, 0, inward > 0 ? 0 : 180);
        // What is left between the fish area's edge and the screen's. With a half height of 360
        // and a pivot at -250 it is 70, and the purse goes 77 below the pivot, near the middle of
        // the deck.
        const float deckHeight = Position::halfUIHeight - std::abs(pivot.y) - kPivotHeight;
        const Vec2 purse = View::IsPortrait()
                               ? Vec2(0, -(kPivotHeight + deckHeight / 2 + 2) * inward)
                               : Position::GetPropertyPositionUI(Position::GetRelativeSeat(seatId)) - pivot;

        Part(seatId, "deck")->Parent()->SetLocalPosition({pivot, 0});
        Part(seatId, "deck")->SetActive(View::IsPortrait());
        for (const char* turned : {"deck", "player/base", "player/gun"})
            Part(seatId, turned)->SetLocalEulerAngles(facing);
        Part(seatId, "player/purse")->SetLocalPosition({purse, 0});
        Part(seatId, "player/multiple")->SetLocalPosition({0, -26 * inward, 0});
    }
}

// The message is taken as the whole roster: a seat it does not list is shown as vacant.
void Seats::OnSeats(const SeatsMessage& seats) {
    if (!Game::playing) return;
    for (int32_t seatId = 1; seatId <= SeatCount(); ++seatId) {
        const auto player = std::ranges::find(seats.players, seatId, &SeatedPlayer::seatId);
        const bool isTaken = player != seats.players.end();
        Part(seatId, "vacant")->SetActive(!isTaken);
        Part(seatId, "player")->SetActive(isTaken);
        if (!isTaken) continue;
        SetText(seatId, "player/purse/name", player->name);
        SetGold(seatId, player->gold);
    }
}

void Seats::Aim(int32_t seatId, Vec2 target) {
    // The angle is taken from the pivot: a target straight to its right gives -90 degrees, one
    // straight above gives 0.
    Part(seatId, "player/gun")->SetLocalEulerAngles({0, 0, AngleOf(target - PivotOf(seatId))});
}

void Seats::Recoil(int32_t seatId) {
    const Ref<SceneObject> barrel = Part(seatId, "player/gun/barrel");
    // In quick fire the last return may still be running, and would pull against the new one.
    GActionManager::StopAll(barrel);
    barrel->SetLocalPosition({0, -kRecoil, 0});
    GActionManager::Run(barrel, GAction::MoveTo(0.14f, Vec3(0)));
    GActionManager::Run(barrel->Get("flash"),
                        GAction::Sequence({GAction::Show(), GAction::DelayTime(0.06f), GAction::Hide()}));
}

void Seats::ShowWeapon(int32_t seatId, int32_t weaponId) {
    SetText(seatId, "player/multiple/text", ToText(Require(Config::GetWeapon(weaponId), "The weapon").multiple));
}

void Seats::SetGold(int32_t seatId, int64_t amount) {
    // The exact number is kept beside the label's formatted text, because `Rewards` adds the next
    // win to it.
    At(gold, seatId - 1) = amount;
    SetText(seatId, "player/purse/gold", Utils::FormatNumber(amount));
}

Ref<SceneObject> Seats::Part(int32_t seatId, std::string_view path) const {
    return Node()->Child(Position::GetRelativeSeat(seatId) - 1)->Get(path);
}

void Seats::SetText(int32_t seatId, std::string_view path, std::string text) const {
    Part(seatId, path)->GetComponent<Label>()->SetText(std::move(text));
}

}  // namespace HotGame
