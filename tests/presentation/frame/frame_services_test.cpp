/*
 * Checks two services that work as frames run: one calls registered behaviours, the other numbers
 * the drawables below two canvas roots. Tickers append their names to one shared string, which
 * CallsOfAFrame empties after running a frame, so the order of calls can be read frame by frame.
 * The sorting test builds a tree, runs a frame and reads layer and order back.
 */
#include <gtest/gtest.h>

#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "presentation/frame/manual_update.h"
#include "presentation/frame/sorting_node.h"
#include "support/frames.h"

namespace {

using namespace Halmora;
using namespace Platform;
using Testing::RunFrames;

struct Ticker : ManualUpdateBehaviour {
    void ManualUpdate() override {
        calls += Name();
        // The name is noted first, so a ticker that disables itself here still counts for this
        // frame.
        if (also) also();
    }

    static inline std::string calls;
    Callback also;
};

Ref<Ticker> AddTicker(const char* name) { return SceneObject::Create(name)->AddComponent<Ticker>(); }

std::string CallsOfAFrame() {
    RunFrames();
    return std::exchange(Ticker::calls, {});
}

TEST(ManualUpdates, GoNewestFirstAndOnceEachWhateverIsRemovedMeanwhile) {
    const auto a = AddTicker("a"), b = AddTicker("b"), c = AddTicker("c"), d = AddTicker("d");
    EXPECT_EQ(CallsOfAFrame(), "dcba");

    // The pass runs from d to a: c has been called when it drops a and itself, b still gets its
    // turn and a no longer does.
    c->also = [&] { a->SetEnabled(false), c->SetEnabled(false); };
    EXPECT_EQ(CallsOfAFrame(), "dcb");

    // b is registered already, and a second Add puts it in front as well, giving b, d, b.
    // Destroying it takes both entries out.
    ManualUpdateManager::Add(b);
    EXPECT_EQ(CallsOfAFrame(), "bdb");
    DestroyNow(b);
    EXPECT_EQ(CallsOfAFrame(), "d");
}

TEST(ManualUpdates, HaveOnePersistentManagerThatReturnsAfterATearDown) {
    AddTicker("a");
    const Ref<SceneObject> manager = Scene::Find("ManualUpdateManager");
    EXPECT_TRUE(manager->IsPersistent());
    EXPECT_FALSE(SceneObject::Create("second")->AddComponent<ManualUpdateManager>()->IsEnabled());

    DestroyNow(manager);
    AddTicker("b");
    // a had registered with the destroyed manager and is not carried over to the new one.
    EXPECT_EQ(CallsOfAFrame(), "b");
}

Ref<SceneObject> AddMarked(const Ref<SceneObject>& parent, bool needTouch = false) {
    const Ref<SceneObject> object = SceneObject::Create("marked", parent);
    object->AddComponent<SortingNode>()->needTouch = needTouch;
    return object;
}

Ref<SceneObject> AddParticles(const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = SceneObject::Create("particles", parent);
    object->AddComponent<ParticleSystem>();
    object->GetOrAddComponent<ParticleRenderer>();
    return object;
}

std::string SortingOf(const Ref<SceneObject>& object) {
    const auto drawable = object->GetComponent<Drawable>();
    return fmt::format("{} {}", drawable->SortingLayerName(), drawable->SortingOrder());
}

TEST(SortingNodes, AreNumberedInHierarchyOrderAcrossBothRoots) {
    SceneObject::Create("Global")->AddComponent<SortingNodeManager>();
    const auto popups = SceneObject::Create("UIManager"), main = SceneObject::Create("main_canvas");
    for (const auto& root : {popups, main}) root->AddComponent<Canvas>();
    // Numbers run through main_canvas first and then UIManager, although the latter was created
    // first. box has a canvas with its own layer and uses up no number. sparks counts because
    // panel above it is marked, while loose has no marked parent and stays at 0.
    const auto box = AddMarked(popups), window = AddMarked(popups, true);
    const auto panel = AddMarked(main), sparks = AddParticles(SceneObject::Create("plain", panel));
    const auto loose = AddParticles(main), model = AddMarked(main);
    model->AddComponent<MeshRenderer>();
    box->AddComponent<Canvas>()->SetSortingLayerName("MessageBox");
    RunFrames();

    EXPECT_EQ(SortingOf(panel), "Popup 1");
    EXPECT_EQ(SortingOf(sparks), "Popup 2");
    EXPECT_EQ(SortingOf(loose), "Default 0");
    EXPECT_EQ(SortingOf(model), "Popup 3");
    EXPECT_EQ(SortingOf(box), "MessageBox 0");
    EXPECT_EQ(SortingOf(window), "Popup 4");
    EXPECT_TRUE(window->GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(panel->GetComponent<GraphicRaycaster>() || model->GetComponent<Canvas>());

    // Moving a node does not renumber the tree by itself; setting needSorting does, in the next
    // frame.
    model->SetAsFirstSibling();
    RunFrames();
    EXPECT_EQ(SortingOf(model), "Popup 3");
    SortingNodeManager::needSorting = true;
    RunFrames();
    EXPECT_EQ(SortingOf(model), "Popup 1");
}

}  // namespace
