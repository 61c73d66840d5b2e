/*
 * Times two scene operations. Cloning a window of 200 nodes runs against a deep copy of plain
 * structs that hold the same fields, and a frame with 10,000 idle components runs against one with
 * 100. Each function builds its tree before the timed loop and removes it afterwards.
 */
#include "harness.h"
#include "platform/core/describe.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using namespace Platform;

// The window is ten panels of nineteen items under one root. Each node has a box and a picture.
constexpr int kPanels = 10;
constexpr int kItemsPerPanel = 19;

// Shared by the component and the plain node, so that both sides copy the same data.
struct BoxFields {
    Vec2 anchorMin, anchorMax, pivot, size;
};

struct PictureFields {
    std::string caption = "a caption too long to lie inside its string";
    Color color;
    bool takesClicks = true;
};

struct Box : Component, BoxFields {};

// It has no method that runs every frame, so once enabled it should give an idle frame nothing to
// do.
struct Picture : Component, PictureFields {
    void OnEnable() override { isShown = true; }
    void OnDisable() override { isShown = false; }

    Ref<SceneObject> target;
    bool isShown = false;
};

const Bindings kBindings([] {
    Describe<Box, Component>("BenchBox")
        .Field("anchorMin", &Box::anchorMin)
        .Field("anchorMax", &Box::anchorMax)
        .Field("pivot", &Box::pivot)
        .Field("size", &Box::size);
    Describe<Picture, Component>("BenchPicture")
        .Field("caption", &Picture::caption)
        .Field("color", &Picture::color)
        .Field("takesClicks", &Picture::takesClicks)
        .Field("target", &Picture::target);
});

Ref<SceneObject> AddNode(const Ref<SceneObject>& parent) {
    const auto node = SceneObject::Create("ui_item", parent);
    node->AddComponent<Box>();
    node->AddComponent<Picture>()->target = parent;
    return node;
}

void CloneWindow(benchmark::State& state) {
    const auto window = AddNode({});
    for (int panels = 0; panels < kPanels; ++panels) {
        const auto panel = AddNode(window);
        // The first panel starts at 1 and gets 18 items, so that the root, 10 panels and 189 items
        // make 200 nodes.
        for (int items = panels == 0 ? 1 : 0; items < kItemsPerPanel; ++items) AddNode(panel);
    }
    // Destroying the clone is part of the timed work. The plain copy is likewise destroyed in each
    // iteration.
    for (auto _ : state) DestroyNow(Instantiate(window));
    DestroyNow(window);
}

struct PlainNode {
    std::unique_ptr<PlainNode> Copy(PlainNode* newParent) const {
        // The arguments follow the order in which the members are declared below, up to `picture`.
        // A member added or moved there needs the same change here.
        auto copy =
            std::make_unique<PlainNode>(name, tag, layer, active, position, rotation, scale, newParent,
                                        std::make_unique<BoxFields>(*box), std::make_unique<PictureFields>(*picture));
        copy->children.reserve(children.size());
        // Children get the address of the new node, so that their parent pointers stay within the
        // copy. It lives on the heap and does not move when it is returned.
        for (const auto& child : children) copy->children.push_back(child->Copy(copy.get()));
        return copy;
    }

    std::string name = "ui_item", tag;
    int layer = 0;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    // Does not own the parent; ownership runs downwards through `children`.
    PlainNode* parent = nullptr;
    std::unique_ptr<BoxFields> box = std::make_unique<BoxFields>();
    std::unique_ptr<PictureFields> picture = std::make_unique<PictureFields>();
    std::vector<std::unique_ptr<PlainNode>> children;
};

void CopyPlainWindow(benchmark::State& state) {
    PlainNode window;
    for (int panels = 0; panels < kPanels; ++panels) {
        PlainNode& panel = *window.children.emplace_back(std::make_unique<PlainNode>());
        for (int items = panels == 0 ? 1 : 0; items < kItemsPerPanel; ++items)
            panel.children.push_back(std::make_unique<PlainNode>());
    }
    for (auto _ : state) benchmark::DoNotOptimize(window.Copy(nullptr));
}

Bench::Ratio::Function IdleFrames(int components) {
    return [=](benchmark::State& state) {
        const auto root = SceneObject::Create();
        for (int count = 0; count < components; ++count) SceneObject::Create("idle", root)->AddComponent<Picture>();
        for (auto _ : state) FrameLoop::Step(0.02);
        DestroyNow(root);
    };
}

const Bench::Ratio kInstantiate("scene.instantiate", 3, CloneWindow, CopyPlainWindow);
// A hundred times as many components may cost at most half as much again, so a frame must hardly
// depend on how many there are.
const Bench::Ratio kIdle("scene.idle", 1.5, IdleFrames(10'000), IdleFrames(100));

}  // namespace
