/*
 * Collects the layouts that need work and rebuilds them. `MarkDirty` climbs from a rectangle to
 * the topmost group whose layout it can affect and queues that one; `RebuildMarked` empties the
 * queue through `RebuildNow`, which runs `Arrange` down the tree. All of them share the one
 * `Marks`, whose count tells a rebuild whether its own round has disturbed anything.
 */
#include "platform/ui/layout/layout.h"

#include <limits>
#include <unordered_set>

#include "platform/core/lasting.h"
#include "platform/ui/layout/layout_group.h"

namespace Platform::Layout {
namespace {

/// A fitter inside a group that does not control it needs a second round. Settings that contradict each other never
/// come to rest, and are cut off here.
constexpr int kMaxRounds = 6;

// `waiting` decides what is still due. An entry of `inOrder` that is no longer in it is skipped.
struct Marks {
    std::vector<Ref<RectTransform>> inOrder;
    std::unordered_set<Ref<RectTransform>> waiting;
    uint64_t count = 0;
};

Marks& TheMarks() {
    static Lasting<Marks> marks;
    return *marks;
}

/// The work may add components, or destroy the object.
template <class Interface, class Work>
void ForEachEnabled(const Ref<SceneObject>& object, Work work) {
    // The bounds and the object are tested anew at each step, because the work can change both.
    for (size_t i = 0; object && i < object->ComponentsInPlace().size(); ++i) {
        const Ref<Component> component = object->ComponentsInPlace()[i];
        auto* const found = component->IsEnabled() ? dynamic_cast<Interface*>(component.Get()) : nullptr;
        if (found) work(*found);
    }
}

template <class Interface>
bool HasEnabled(const Ref<SceneObject>& object) {
    bool found = false;
    ForEachEnabled<Interface>(object, [&](Interface&) { found = true; });
    return found;
}

/// The wish of the highest priority, and the largest of those.
struct Wish {
    void Offer(float offered, int offeredPriority) {
        // Pairs compare by priority first. Offers of 50 and 80 at priority 0 and 30 at priority 1
        // give 30; had the last been -1, 80 would stand.
        if (offered >= 0) best = std::max(best, {offeredPriority, offered});
    }

    std::pair<int, float> best{std::numeric_limits<int>::min(), 0};
};

void Arrange(const Ref<SceneObject>& object, Axis axis) {
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) { controller.ArrangeSelf(axis); });
    // Comes after `ArrangeSelf`, so children are placed in a rectangle that already has its new
    // size.
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) { controller.ArrangeChildren(axis); });
    for (int i = 0; object && i < object->ChildCount(); ++i) {
        if (const Ref<SceneObject> child = object->Child(i); child->IsActiveSelf()) Arrange(child, axis);
    }
}

}  // namespace

LayoutSizes Measure(const Ref<RectTransform>& rect, Axis axis) {
    Wish min, preferred, flexible;
    ForEachEnabled<LayoutSource>(rect->Node(), [&](LayoutSource& source) {
        const LayoutSizes sizes = source.Measure(axis);
        min.Offer(sizes.min, source.LayoutPriority());
        preferred.Offer(sizes.preferred, source.LayoutPriority());
        flexible.Offer(sizes.flexible, source.LayoutPriority());
    });
    return {min.best.second, std::max(min.best.second, preferred.best.second), flexible.best.second};
}

void MarkDirty(const Ref<RectTransform>& rect) {
    if (!rect) return;
    Marks& marks = TheMarks();
    // Counted even if nothing gets queued, since `RebuildNow` reads the count to detect changes.
    ++marks.count;
    Ref<SceneObject> top = rect->Node();
    if (!top->IsActiveInHierarchy()) return;
    while (HasEnabled<LayoutGroup>(top->Parent())) top = top->Parent();
    if (!HasEnabled<LayoutController>(top)) return;
    const auto topRect = top->GetComponent<RectTransform>();
    if (topRect && marks.waiting.insert(topRect).second) marks.inOrder.push_back(topRect);
}

void RebuildNow(const Ref<RectTransform>& rect) {
    Marks& marks = TheMarks();
    const Ref<SceneObject> object = rect->Node();
    for (int round = 0; round < kMaxRounds; ++round) {
        const uint64_t before = marks.count;
        // The whole tree is done horizontally before any of it vertically, as heights may depend
        // on widths.
        for (const Axis axis : {kHorizontal, kVertical}) Arrange(object, axis);
        if (marks.count == before) break;
    }
    // Drops marks that the rounds put on this rectangle itself, or it would be rebuilt again.
    marks.waiting.erase(rect);
}

void RebuildMarked() {
    Marks& marks = TheMarks();
    for (int round = 0; round < kMaxRounds && !marks.inOrder.empty(); ++round) {
        // The list is taken out first, because rebuilding may add marks. What is left after the
        // last round waits for the next call.
        for (const Ref<RectTransform>& rect : std::exchange(marks.inOrder, {})) {
            if (marks.waiting.erase(rect) && rect) Guard("laying out", [&] { RebuildNow(rect); });
        }
    }
}

}  // namespace Platform::Layout
