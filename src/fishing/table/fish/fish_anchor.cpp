/*
 * Hangs up to three marks on an aim point of a fish and keeps them upright while the fish moves.
 * The setters load a mark once and keep it in a field, and the late update then places each mark
 * that is there: flat ones at the anchor itself, a perspective lock mark by projection into the
 * flat view. Clearing destroys a mark and empties its field, so that a setter can load it again. A
 * group decides in its update which anchor's marks are active.
 */
#include "fishing/table/fish/fish_anchor.h"

#include "fishing/shell/asset.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/space/position.h"
#include "fishing/table/space/ui.h"

namespace Fish {

using namespace Platform;
using SceneObjectExtension::RunAction;

namespace {

constexpr char kMarkBundle[] = "effect";
constexpr float kTargetMarkHeight = 0.5f;

GAction::Interval HalfTurn() { return GAction::RotateBy(3, 180); }

void Spin(const Ref<SceneObject>& mark) { RunAction(mark->Child(0), GAction::RepeatForever(HalfTurn())); }

// The child starts at ten times its size and shrinks to 1 while it turns. The turns are counted
// here, whereas Spin repeats them forever. Only the child is scaled, so the correction that
// AttachMark made on the mark itself stays intact.
void CloseInAndSpin(const Ref<SceneObject>& mark) {
    mark->Child(0)->SetLocalScale(Vec3(10));
    RunAction(mark->Child(0), GAction::Spawn({GAction::ScaleTo(0.4f, 1, 1, 1), GAction::Repeat(HalfTurn(), 100)}));
}

// The field is emptied before the object is destroyed, so it never refers to a dead mark. Without
// a mark this passes null to Destroy.
void Clear(Ref<SceneObject>& mark) { Destroy(std::exchange(mark, nullptr)); }

}  // namespace

void FishAnchor::OnAttach() {
    if (!cachedTrans) cachedTrans = Node();
}

void FishAnchor::SetLockMark(const Ref<SceneObject>& parent, bool isAnim) {
    if (isHide || lockMark) return;
    if (!isPerspective) {
        lockMark = AttachMark("lock_mark");
    } else if (UI::perspectiveCamera) {
        // Without the perspective camera no mark is loaded and lockMark stays null, so a later
        // call can try again.
        lockMark = Asset::LoadTemplate(parent, kMarkBundle, "lock_mark_perspective");
        if (lockMark) ProjectLockMark();
    }
    if (lockMark) isAnim && !isPerspective ? CloseInAndSpin(lockMark) : Spin(lockMark);
}

void FishAnchor::SetMatchMark() {
    if (matchMark) return;
    matchMark = AttachMark("match_mark");
    if (matchMark) Spin(matchMark);
}

void FishAnchor::SetTargetMark() {
    if (!targetMark) targetMark = AttachMark("target_mark");
}

void FishAnchor::ClearLockMark() { Clear(lockMark); }
void FishAnchor::ClearMatchMark() { Clear(matchMark); }
void FishAnchor::ClearTargetMark() { Clear(targetMark); }

// The marks are placed anew in each late update, because a flat one is a child of the fish and
// would otherwise turn with it.
void FishAnchor::OnLateUpdate() {
    if (lockMark) isPerspective ? ProjectLockMark() : Float(*lockMark, 0);
    if (matchMark) Float(*matchMark, 0);
    if (targetMark) Float(*targetMark, kTargetMarkHeight);
}

Ref<SceneObject> FishAnchor::AttachMark(const std::string& templateName) const {
    const Ref<SceneObject> mark = Asset::LoadTemplate(cachedTrans, kMarkBundle, templateName);
    if (!mark) return mark;
    // The mark keeps its authored size, however the fish is scaled.
    const Vec3 scale = cachedTrans->WorldScale();
    // A world scale of 2 gives 0.5 and a mirrored -1 gives -1, which cancel out. A factor of 0 has
    // no inverse and gives 1.
    const auto undo = [](float factor) { return factor == 0 ? 1 : 1 / factor; };
    mark->SetLocalScale({undo(scale.x), undo(scale.y), undo(scale.z)});
    return mark;
}

void FishAnchor::Float(SceneObject& mark, float height) const {
    mark.SetPosition(cachedTrans->Position() + Vec3(0, height, -zDepth));
    mark.SetRotation(Quat());
}

void FishAnchor::ProjectLockMark() const {
    if (!UI::perspectiveCamera) return;
    lockMark->SetPosition({Position::Perspective2View(cachedTrans->Position()), 0});
    lockMark->SetRotation(Quat());
}

void FishAnchor::SetMarksActive(bool active) {
    for (const Ref<SceneObject>* mark : {&lockMark, &matchMark, &targetMark}) {
        if (*mark) (*mark)->SetActive(active);
    }
}

void FishAnchorGroup::OnUpdate() {
    bool isOneShown = false;
    for (const Ref<FishAnchor>& anchor : anchors) {
        if (!anchor || !anchor->cachedTrans) continue;
        const Vec2 point = anchor->cachedTrans->Position();
        const bool shows = !isOneShown && (anchor->isPerspective ? Position::CheckInScreenViewPerspective(point)
                                                                 : Position::CheckInScreenView(point));
        // Anchors after the first visible one are hidden explicitly. With A off the screen and B
        // and C on it, only B shows its marks.
        shows ? anchor->ShowMark() : anchor->HideMark();
        isOneShown |= shows;
    }
}

}  // namespace Fish
