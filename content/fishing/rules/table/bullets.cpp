/*
 * Launches, moves and ends the bullets of all seats. An own shot takes an id, appears at once and
 * is then sent to the server, while the shots of others arrive as broadcasts; both go through
 * Launch into one list. Each late update moves every bullet in that list against the shoal's
 * targets and removes those that hit. Bullets and nets come from the object pool, so whatever a
 * past use has changed must be set again when one is taken.
 */
#include "table/bullets.h"

#include "fishing/config/weapons.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/game.h"
#include "fishing/shell/object_pool.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/actions/ease_manager.h"
#include "fishing/table/space/game_view.h"
#include "fishing/table/space/position.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/popup/window_base.h"
#include "platform/core/clock.h"
#include "table/seats.h"

namespace HotGame {

using namespace Platform;

namespace {

/// In view units: less than the smallest fish, so that a slow frame does not carry a bullet through it.
constexpr float kLongestStep = 0.15f;
constexpr float kBarrelLength = 0.8f;

Ref<SceneObject> TakeEffect(const std::string& name, Vec2 point) {
    const Ref<SceneObject> effect =
        ObjectPool::GetInstance().GetTemplate(name, "effect", name, GameView::inst->bulletRoot);
    effect->SetLocalPosition({point, 0});
    return effect;
}

void OpenNet(Vec2 point) {
    const Ref<SceneObject> net = TakeEffect("net", point);
    net->SetLocalScale(Vec3(0.4f));
    const auto recycle = [net] { ObjectPool::GetInstance().RecycleTemplate("net", net); };
    // A recycled net comes back faded out, so the first action makes it opaque at once. The net
    // then grows for 0.2 s, stays for 0.15 s and fades for 0.25 s. Recycling comes last, 0.6 s
    // after the hit, because the pool may hand the object out again from then on.
    GActionManager::Run(
        net, GAction::Sequence({GAction::FadeTo(0, 1), GAction::ScaleTo(0.2f, 1, 1, 1)->Ease(EaseType::BackOut),
                                GAction::DelayTime(0.15f), GAction::FadeTo(0.25f, 0), GAction::CallFunc(recycle)}));
}

/// Turns a direction back into the fish area, where the point has left it. Bullets fly in the frame that the player
/// sees, and the fish area is given in the table's own frame.
Vec2 Bounced(Vec2 direction, Vec2 point) {
    const Vec2 corner =
        Position::ConvertPtView(View::IsPortrait() ? Position::minViewPosPortrait : Position::minViewPos);
    const Vec2 opposite =
        Position::ConvertPtView(View::IsPortrait() ? Position::maxViewPosPortrait : Position::maxViewPos);
    // The conversion can swap which corner is the smaller on an axis, so the limits are sorted
    // again. Corners (5, -3) and (-5, 3) give the limits (-5, -3) and (5, 3).
    const Vec2 min = glm::min(corner, opposite);
    const Vec2 max = glm::max(corner, opposite);
    for (const int axis : {0, 1}) {
        // Sets the sign instead of flipping it. A bullet left of the area with x direction -0.6
        // gets 0.6, and keeps 0.6 if it is still outside after the next step; a flip would send it
        // out again.
        if (point[axis] < min[axis]) direction[axis] = std::abs(direction[axis]);
        if (point[axis] > max[axis]) direction[axis] = -std::abs(direction[axis]);
    }
    return direction;
}

}  // namespace

void Bullets::OnStart() {
    shoal = Wired<Shoal>("fishes");
    OnMessage("fire_response", &Bullets::OnFireResponse);
    OnMessage("fire_broadcast", &Bullets::OnFireBroadcast);
}

void Bullets::Fire(int32_t weaponId, Vec2 target, const Ref<FishNode>& quarry) {
    const int32_t bulletId = ownIds.Alloc();
    // An id of 0 means that none is free, and then nothing is shown or sent.
    if (bulletId == 0) return;
    // The quarry is set after the launch, since Launch clears it.
    Launch(Game::seatId, bulletId, weaponId, target)->fishNode = quarry;
    RequestSound("fire");
    // The target travels as a share of the UI's size, and OnFireBroadcast turns such a share back
    // into UI units.
    const Vec2 aim = Position::Value2PercentUI(target);
    NetCenter::FireVerify(RoleData::userId, Game::tableId, Game::seatId, weaponId, aim.x, aim.y, bulletId);
}

void Bullets::OnFireResponse(const FireResponse& response) {
    if (Game::playing) Wired<Seats>("seats")->SetGold(Game::seatId, response.gold);
}

void Bullets::OnFireBroadcast(const FireBroadcast& shot) {
    if (!Game::playing) return;
    Launch(shot.seatId, shot.bulletId, shot.weaponId, Position::Percent2ValueUI(shot.x, shot.y));
    Wired<Seats>("seats")->SetGold(shot.seatId, shot.gold);
}

Ref<BulletNode> Bullets::Launch(int32_t seatId, int32_t bulletId, int32_t weaponId, Vec2 target) {
    const Ref<Seats> seats = Wired<Seats>("seats");
    seats->ShowWeapon(seatId, weaponId);
    seats->Aim(seatId, target);
    seats->Recoil(seatId);

    const Vec2 pivot = Seats::PivotOf(seatId);
    // A target exactly on the pivot gives no direction, so the shot goes towards the UI's origin
    // instead.
    const Vec2 direction = target == pivot ? Normalized(-pivot) : Normalized(target - pivot);
    const Ref<SceneObject> object = TakeEffect("bullet", Position::UI2View(pivot) + direction * kBarrelLength);
    const Ref<BulletNode> bullet = flying.emplace_back(object->GetComponent<BulletNode>());
    bullet->cachedTrans = object;
    bullet->seatId = seatId;
    bullet->bulletId = bulletId;
    bullet->weaponId = weaponId;
    bullet->bulletSpeed = Config::GetWeapon(weaponId)->bulletSpeed;
    bullet->moveDir = direction;
    // A pooled bullet may still hold the fish that it followed on its last flight.
    bullet->fishNode = nullptr;
    bullet->SetRotation(Seats::AngleOf(direction));
    return bullet;
}

void Bullets::OnLateUpdate() {
    if (flying.empty()) return;
    FishTargets& targets = shoal->Targets();
    // Fly both moves the bullet and decides whether it stays. `std::erase_if` calls it exactly
    // once for each bullet, so none moves twice in a frame.
    std::erase_if(flying, [&](const Ref<BulletNode>& bullet) { return !Fly(*bullet, targets); });
}

bool Bullets::Fly(BulletNode& bullet, FishTargets& targets) {
    Ref<FishNode>& quarry = bullet.fishNode;
    // This is a reference to the bullet's own field, so a fish that has died or left the screen is
    // forgotten for good. The bullet then flies on in its last direction and can hit any fish.
    if (quarry && !(quarry->isAlive && Position::CheckInScreenView(quarry->GetAnchor()))) quarry = nullptr;

    Vec2 point = bullet.cachedTrans->LocalPosition();
    float distance = static_cast<float>(bullet.bulletSpeed) * Position::ui2View * Clock::DeltaTime();
    // Splits the frame's path into short steps and looks for a hit after each. A path of 0.4 is
    // taken as 0.15, 0.15 and 0.1. The direction is worked out anew for each step, so that a
    // bounce or a turn towards the quarry takes effect within the frame.
    for (; distance > 0; distance -= kLongestStep) {
        bullet.moveDir =
            quarry ? Normalized(Position::ConvertPtView(quarry->GetAnchor()) - point) : Bounced(bullet.moveDir, point);
        point += bullet.moveDir * std::min(distance, kLongestStep);
        const std::span<const Ref<FishNode>> hits = targets.Hits(point);
        // With a quarry, only that fish counts, even when others lie at the point. Without one,
        // the first hit is taken; an empty list makes this the end, and the bullet flies on.
        const auto fish = quarry ? std::ranges::find(hits, quarry) : hits.begin();
        if (fish == hits.end()) continue;
        OpenNet(point);
        // The hit is reported before the bullet retires, because retiring frees the id that the
        // report carries and returns the object to the pool.
        Hit(bullet, **fish);
        Retire(bullet);
        return false;
    }
    bullet.cachedTrans->SetLocalPosition({point, 0});
    bullet.SetRotation(Seats::AngleOf(bullet.moveDir));
    return true;
}

void Bullets::Hit(const BulletNode& bullet, FishNode& fish) {
    fish.OnBulletHit();
    for (const Ref<Renderer>& skin : fish.fishView->renderers) GActionManager::Run(skin->Node(), GAction::Flash());
    if (bullet.seatId != Game::seatId) return;
    RequestSound("net");
    const Vec2 blow = Position::ConvertPtView(bullet.dir());
    NetCenter::CatchVerify(RoleData::userId, Game::tableId, Game::seatId, bullet.bulletId, bullet.weaponId, fish.fishId,
                           blow.x, blow.y);
}

void Bullets::Retire(const BulletNode& bullet) {
    // Only own bullets took their id from `ownIds`; the others carry the ids of their broadcasts,
    // which must not be freed here.
    if (bullet.seatId == Game::seatId) ownIds.Free(bullet.bulletId);
    ObjectPool::GetInstance().RecycleTemplate("bullet", bullet.cachedTrans);
}

void Bullets::Clear() {
    // The list is emptied first and its old content retired after, with no net and no report. Own
    // ids become free again.
    for (const Ref<BulletNode>& bullet : std::exchange(flying, {})) Retire(*bullet);
}

}  // namespace HotGame
