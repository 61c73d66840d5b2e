/*
 * Registers the fish components with the platform's description system, so that their members can
 * be reached by the strings given here. Four functions group the types into the moving fish, the
 * colliders, the general views and the boss views, and a constant at the end passes them on in
 * that order. Each entry pairs a string with a member pointer, and a derived type names its base
 * instead of repeating the base's members. Values that a component works out while it runs appear
 * as State or have no entry.
 */
#include "fishing/table/fish/boss_views.h"
#include "fishing/table/fish/fish_node.h"
#include "fishing/table/fish/perspective_camera.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

// The compiler checks the member pointers but not the strings. Renaming a member therefore leaves
// its string as it was, and whatever looks the member up by name depends on that string.
void DescribeFish() {
    Describe<FishNode, Component>("FishNode")
        .Field("controller", &FishNode::controller)
        .Field("fishView", &FishNode::fishView)
        .Field("colliders", &FishNode::colliders)
        .Field("zDepth", &FishNode::zDepth)
        .Field("DiscardSpawnHandle", &FishNode::DiscardSpawnHandle);
    // cachedTrans is State here but a Field on FishAnchor and FishCollider. Init overwrites the
    // controller's with its own object, while those two fall back to their own object in OnAttach
    // only if none is set. Other members that Init fills, such as fishResId and wave, have no
    // entry.
    Describe<FishController, Component>("FishController")
        .Field("fishAdapt", &FishController::fishAdapt)
        .Field("anchors", &FishController::anchors)
        .Field("edgePoints", &FishController::edgePoints)
        .Field("isPerspective", &FishController::isPerspective)
        .State("cachedTrans", &FishController::cachedTrans);
    Describe<FishAdapter, Component>("FishAdapter")
        .Field("angles", &FishAdapter::angles)
        .Field("scales", &FishAdapter::scales);
    // The three marks are State because the anchor's setters load them during play. A setter does
    // nothing while its mark is already there.
    Describe<FishAnchor, Component>("FishAnchor")
        .Field("cachedTrans", &FishAnchor::cachedTrans)
        .Field("zDepth", &FishAnchor::zDepth)
        .Field("isPerspective", &FishAnchor::isPerspective)
        .Field("isHide", &FishAnchor::isHide)
        .State("lockMark", &FishAnchor::lockMark)
        .State("matchMark", &FishAnchor::matchMark)
        .State("targetMark", &FishAnchor::targetMark);
    Describe<FishAnchorGroup, Component>("FishAnchorGroup").Field("anchors", &FishAnchorGroup::anchors);
    Describe<PerspectiveCamera, Component>("PerspectiveCamera").State("animator", &PerspectiveCamera::animator);
}

void DescribeColliders() {
    Describe<FishCollider, Component>("FishCollider").Field("cachedTrans", &FishCollider::cachedTrans);
    // Only the authored size is listed. OnCreate derives the half sizes and squared limits from it
    // once, so a size changed later does not alter what is hit.
    Describe<FishColliderBox, FishCollider>("FishColliderBox").Field("size", &FishColliderBox::size);
    // OnCreate reads radius and perspective, looks up the cameras and computes scaledRadius and
    // sqrRadius, which have no entry.
    Describe<FishColliderCircle, FishCollider>("FishColliderCircle")
        .Field("radius", &FishColliderCircle::radius)
        .Field("perspective", &FishColliderCircle::perspective)
        .State("mainCamera", &FishColliderCircle::mainCamera)
        .State("perspectiveCamera", &FishColliderCircle::perspectiveCamera);
}

void DescribeViews() {
    Describe<FishGoldExplodeNode, Component>("FishGoldExplodeNode")
        .Field("center", &FishGoldExplodeNode::center)
        .Field("size", &FishGoldExplodeNode::size);
    Describe<FishView, Component>("FishView")
        .Field("animatorDie", &FishView::animatorDie)
        .Field("animatorBone", &FishView::animatorBone)
        .Field("animatorShadow", &FishView::animatorShadow)
        .Field("bone", &FishView::bone)
        .Field("renderers", &FishView::renderers)
        .Field("nodes", &FishView::nodes)
        .Field("fishSize", &FishView::fishSize)
        .Field("lockImage", &FishView::lockImage)
        .Field("matchMark", &FishView::matchMark)
        .Field("animatorSpeed", &FishView::animatorSpeed)
        .Field("cannonEffect", &FishView::cannonEffect);
    // A nested type without a base, described under a dotted name ahead of the view that encloses
    // it.
    Describe<FishViewNormal::FishAction>("FishViewNormal.FishAction")
        .Field("time", &FishViewNormal::FishAction::time)
        .Field("action", &FishViewNormal::FishAction::action);
    Describe<FishViewNormal, FishView>("FishViewNormal")
        .Field("animIndex", &FishViewNormal::animIndex)
        .Field("model", &FishViewNormal::model)
        .Field("actions", &FishViewNormal::actions);
}

void DescribeBossViews() {
    Describe<FishView1542::Effects>("FishView1542.Effects")
        .Field("lasers", &FishView1542::Effects::lasers)
        .Field("lasers_end", &FishView1542::Effects::lasers_end)
        .Field("selfEffects", &FishView1542::Effects::selfEffects);
    // isFreeze, isExit, waveTime, exitTime and timer have no entry.
    Describe<FishView1542, FishViewNormal>("FishView1542")
        .Field("effectAnimator", &FishView1542::effectAnimator)
        .Field("exitAnimationTime", &FishView1542::exitAnimationTime)
        .Field("exitAnimationName", &FishView1542::exitAnimationName)
        .Field("enterAnimationName", &FishView1542::enterAnimationName)
        .Field("colorIndex", &FishView1542::colorIndex)
        .Field("mats", &FishView1542::mats)
        .Field("fishAnchors", &FishView1542::fishAnchors)
        .Field("fishRoots", &FishView1542::fishRoots)
        .Field("fishColliders1", &FishView1542::fishColliders1)
        .Field("fishColliders2", &FishView1542::fishColliders2)
        .Field("fishGoldExplodeNodes1", &FishView1542::fishGoldExplodeNodes1)
        .Field("fishGoldExplodeNodes2", &FishView1542::fishGoldExplodeNodes2)
        .Field("effects", &FishView1542::effects)
        .Field("Shots", &FishView1542::Shots);
    // FishView1512 and FishViewGoldGod name this type as their base, so a string changed here
    // affects them too.
    Describe<FishViewWithValue, FishView>("FishViewWithValue")
        .Field("somkeEffect", &FishViewWithValue::somkeEffect)
        .Field("bodyEffects", &FishViewWithValue::bodyEffects)
        .Field("hurtEffect", &FishViewWithValue::hurtEffect)
        .Field("level", &FishViewWithValue::level)
        .Field("value", &FishViewWithValue::value)
        .Field("maxValue", &FishViewWithValue::maxValue)
        .Field("panelRenderer", &FishViewWithValue::panelRenderer)
        .Field("sprites", &FishViewWithValue::sprites)
        .Field("panelText", &FishViewWithValue::panelText);
    Describe<FishView1512, FishViewWithValue>("FishView1512")
        .Field("yuanbaoGo", &FishView1512::yuanbaoGo)
        .Field("yuruyiGo", &FishView1512::yuruyiGo)
        .Field("caishendaoGo", &FishView1512::caishendaoGo)
        .Field("dieRootGo", &FishView1512::dieRootGo)
        .Field("caishendaoAnimator", &FishView1512::caishendaoAnimator);
    Describe<FishViewGoldGod, FishViewWithValue>("FishViewGoldGod")
        .Field("bodyRenderers", &FishViewGoldGod::bodyRenderers)
        .Field("panel", &FishViewGoldGod::panel);
}

// Every base described here comes before the types derived from it, which is why DescribeViews
// precedes DescribeBossViews. All of this has internal linkage, so no other file can name the
// constant, and a linker taking it from a static library may drop it unless told to keep it.
const Bindings kBindings([] {
    DescribeFish();
    DescribeColliders();
    DescribeViews();
    DescribeBossViews();
});

}  // namespace
}  // namespace Fish
