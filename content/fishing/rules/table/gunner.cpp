/*
 * Turns touches and buttons into the aim and shots of the own cannon. The touch handlers only note
 * the aim and whether a shot is wanted; OnUpdate acts on these notes in each frame of play, once
 * the cooldown is over. While a fish is locked, its position replaces the touched point, and each
 * shot is given that fish to follow.
 */
#include "table/gunner.h"

#include "fishing/config/weapons.h"
#include "fishing/shell/game.h"
#include "fishing/shell/notices.h"
#include "fishing/shell/utils.h"
#include "fishing/table/space/position.h"
#include "fishing/table/touch/touch_engine.h"
#include "fishing/table/ui/popup/window_base.h"
#include "platform/core/clock.h"

namespace HotGame {

using namespace Platform;

void Gunner::OnStart() {
    seats = Wired<Seats>("seats");
    touches = std::make_shared<TouchListener>();
    touches->onTouchBegin = {this, &Gunner::OnPress};
    touches->onTouchMove = {this, &Gunner::OnMove};
    touches->onTouchEnd = {this, &Gunner::OnRelease};
    TouchEngine::Add(touches);

    Utils::BindButton(Node(), "weapon/less", [self = Ref(this)] { self->ChangeWeapon(-1); });
    Utils::BindButton(Node(), "weapon/more", [self = Ref(this)] { self->ChangeWeapon(+1); });
    Utils::BindButton(Node(), "skills/lock", {this, &Gunner::ToggleLock});
    Utils::BindButton(Node(), "skills/freeze", [] { NetCenter::Send({{"cmd", "table_freeze"}}); });
    OnEvent(Events::EVT_FISH_NODE_DESTROY, {this, &Gunner::OnFishGone});
    OnMessage("table_seats", [self = Ref(this)](const Json&) { self->OnSeated(); });
}

void Gunner::OnDestroy() {
    // The listener calls back into this object, so it must leave the engine before the object
    // ends. It is null if OnStart has not run.
    if (touches) TouchEngine::Remove(std::exchange(touches, nullptr));
}

void Gunner::OnSeated() {
    if (!Game::playing) return;
    seats->ShowWeapon(Game::seatId, weaponId);
    const Ref<SceneObject> buttons = Node()->Get("weapon");
    buttons->SetActive(true);
    buttons->SetLocalPosition({Seats::PivotOf(Game::seatId), 0});
}

bool Gunner::OnPress(Vec2 point) {
    aim = point;
    // Outside of play, both flags become false, so that the press leaves no shot waiting for the
    // next round.
    return isPressing = isShotOwed = Game::playing;
}

void Gunner::OnUpdate() {
    if (!Game::playing) return;
    // Comes first, so that the aim below is not taken from a fish that has left the screen.
    KeepQuarry();
    if (quarry) aim = Position::View2UI(Position::ConvertPtView(quarry->GetAnchor()));
    if (quarry || isPressing) seats->Aim(Game::seatId, aim);
    // With a cooldown of 0.2 s and a shot at 5.0, a tap at 5.1 stays owed until the first frame at
    // or after 5.2.
    if ((isPressing || isShotOwed) && Clock::Time() >= readyAt) Fire();
}

void Gunner::Fire() {
    const Config::Weapon& weapon = *Config::GetWeapon(weaponId);
    isShotOwed = false;
    readyAt = Clock::Time() + weapon.cooldown;
    if (seats->GoldOf(Game::seatId) >= weapon.weaponCost) return Wired<Bullets>("bullets")->Fire(weaponId, aim, quarry);
    // Ends the press, so that holding the finger down does not repeat the notice after each
    // cooldown.
    isPressing = false;
    ShowToast("string_too_poor");
}

void Gunner::ChangeWeapon(int32_t steps) {
    // A step to an id without a weapon is ignored, which ends the range at both sides.
    if (!Game::playing || !Config::GetWeapon(weaponId + steps)) return;
    weaponId += steps;
    seats->ShowWeapon(Game::seatId, weaponId);
    RequestSound("weapon");
}

void Gunner::ToggleLock() {
    isLockOn = !isLockOn;
    Node()->Get("skills/lock/lit")->SetActive(isLockOn);
    RequestSound("weapon");
    // Turning the lock off only clears the gunner's own quarry; bullets already in flight go on
    // following theirs.
    SetQuarry(isLockOn ? Wired<Shoal>("fishes")->Best() : nullptr, true);
}

void Gunner::KeepQuarry() {
    // With the lock on but no quarry, this looks for a fish again in each frame.
    if (!isLockOn || (quarry && Position::CheckInScreenView(quarry->GetAnchor()))) return;
    SetQuarry(Wired<Shoal>("fishes")->Best(), false);
}

void Gunner::SetQuarry(const Ref<FishNode>& fish, bool closesIn) {
    if (quarry) quarry->ClearLockMark();
    quarry = fish;
    if (quarry) quarry->SetLockMark(closesIn);
}

void Gunner::OnFishGone(Args args) {
    // The event brings only an id. The fish is going away, so its mark is left alone, and
    // KeepQuarry picks another in the next update if the lock is on.
    if (quarry && quarry->fishId == args[0].As<int32_t>()) quarry = nullptr;
}

}  // namespace HotGame
