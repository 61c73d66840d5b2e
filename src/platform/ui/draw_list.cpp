/*
 * Flattens the hierarchy under a canvas into a list of graphics from back to front, each with the
 * alpha, mask and stencil depth it inherits. Collector walks depth first and passes Surroundings
 * by value, so what one child changes does not reach its siblings, while entries and masks go to
 * the one shared list. A global revision tells the holders of lists when to collect again. Reading
 * it checks the remembered child orders, and raising it forgets them, so that the next walks
 * record them afresh.
 */
#include "platform/ui/draw_list.h"

#include "platform/core/lasting.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/mask.h"

namespace Platform {
namespace {

// Starts above the 0 that a batch starts with, so its first update collects.
uint64_t revision = 1;

/// An object without a rect transform tells nobody when its children change places, so their order is remembered.
struct PlainParent {
    Ref<SceneObject> object;
    size_t order;

    static size_t OrderBelow(const SceneObject& object) {
        size_t order = 0;
        // The hash depends on the order: ids 1 and 2 give 1'000'005, ids 2 and 1 give 2'000'007.
        // Overflow merely wraps.
        for (const Ref<SceneObject>& child : object.ChildrenInPlace()) order = order * 1'000'003 + child->InstanceId();
        return order;
    }

    bool HasChanged() const { return !object || OrderBelow(*object) != order; }
};

/// Those that the lists of this revision have met.
std::vector<PlainParent>& PlainParents() {
    static Lasting<std::vector<PlainParent>> parents;
    return *parents;
}

/// The components of one object that bear on the list. All but the canvas are enabled.
struct Parts {
    explicit Parts(const SceneObject& object) {
        for (const Ref<Component>& handle : object.ComponentsInPlace()) {
            Component* const component = handle.Get();
            if (typeid(*component) == typeid(RectTransform)) {
                hasRect = true;
            } else if (!component->IsActiveAndEnabled()) {
                // A disabled canvas is still noted, because Visit must stop at it instead of
                // drawing its children with the outer canvas.
                Take(canvas, component);
            } else {
                Take(graphic, component) || Take(canvas, component) || Take(raycaster, component) ||
                    Take(group, component) || Take(mask, component) || Take(rectMask, component);
            }
        }
    }

    template <class T>
    static bool Take(T*& slot, Component* component) {
        // The first component of a kind keeps the slot. The result is true only when this one was
        // taken, which ends the chain of attempts above.
        return !slot && (slot = dynamic_cast<T*>(component));
    }

    bool hasRect = false;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask* rectMask = nullptr;
};

/// What an object inherits from those above it.
struct Surroundings {
    CanvasGroup::Effect groups;
    bool hasRaycaster = false;
    int mask = DrawList::kNoMask;
    int stencilDepth = 0;
};

class Collector {
public:
    Collector(DrawList& list, const Canvas& top) : list(list), top(top) {}

    void Visit(const SceneObject& object, Surroundings around) {
        const Parts parts(object);
        if (parts.canvas) {
            // The top canvas is exempt, or one that overrides sorting would collect nothing for
            // itself.
            if (parts.canvas != &top && (!parts.canvas->IsEnabled() || parts.canvas->OverridesSorting())) return;
            // Replaces what was inherited: a nested canvas without a raycaster receives no rays,
            // even inside one that has it.
            around.hasRaycaster = parts.raycaster;
            list.shaderChannels |= parts.canvas->ShaderChannels();
        }
        if (parts.group) around.groups.Include(*parts.group);

        // Without a graphic there is no shape to put in the stencil, so such a mask has no effect.
        if (parts.graphic && parts.mask) return VisitStencilMask(object, parts, around);
        if (parts.graphic) Add(*parts.graphic, parts.graphic->IsMaskable() ? around : Unmasked(around));
        VisitChildren(object, parts, around);
    }

private:
    using Role = StencilUse::Role;

    // Leaves the mask and stencil depth at their defaults. This holds for the graphic alone; its
    // children still get the masks.
    static Surroundings Unmasked(const Surroundings& around) { return {around.groups, around.hasRaycaster}; }

    // Draws the graphic before its children to raise the count and again after them to lower it,
    // so that later siblings find the stencil as it was. The pop takes the raised depth, since it
    // must match the pixels that the push counted, but not the mask entry made for the children.
    void VisitStencilMask(const SceneObject& object, const Parts& parts, Surroundings around) {
        Add(*parts.graphic, around, parts.mask->ShowsGraphic() ? Role::PushShown : Role::PushHidden);
        ++around.stencilDepth;
        Surroundings inside = around;
        Enter(inside, *parts.mask, /*usesStencil=*/true);
        VisitChildren(object, parts, inside);
        Add(*parts.graphic, around, Role::Pop);
    }

    void VisitChildren(const SceneObject& object, const Parts& parts, Surroundings around) {
        if (parts.rectMask) Enter(around, *parts.rectMask, /*usesStencil=*/false);
        const size_t before = list.entries.size();
        for (const Ref<SceneObject>& child : object.ChildrenInPlace()) {
            if (child->IsActiveInHierarchy()) Visit(*child, around);
        }
        // A single entry has nothing to change places with, so its parent need not be watched.
        if (!parts.hasRect && list.entries.size() > before + 1) {
            PlainParents().push_back({const_cast<SceneObject*>(&object), PlainParent::OrderBelow(object)});
        }
    }

    void Enter(Surroundings& around, const UiComponent& mask, bool usesStencil) {
        // The entry records the old mask as its outer one, so this must come before around.mask is
        // replaced.
        list.masks.push_back({mask.GetRectTransform(), around.mask, usesStencil});
        around.mask = static_cast<int>(list.masks.size()) - 1;
    }

    void Add(Graphic& graphic, const Surroundings& around, Role role = Role::Test) {
        list.entries.push_back(
            {.graphic = &graphic,
             .alpha = around.groups.alpha,
             .mask = around.mask,
             .stencil = {role, around.stencilDepth},
             .receivesRays = around.hasRaycaster && around.groups.blocksRaycasts && role != Role::Pop});
    }

    DrawList& list;
    const Canvas& top;
};

}  // namespace

void DrawList::Collect(const Canvas& canvas) {
    Clear();
    const Ref<SceneObject> object = canvas.Node();
    // The walk starts at the canvas itself, so the groups above it have to be gathered first.
    Collector(*this, canvas).Visit(*object, {.groups = CanvasGroup::EffectOn(object->Parent())});
}

void DrawList::Clear() {
    entries.clear();
    masks.clear();
    shaderChannels = 0;
}

void DrawList::Invalidate() {
    ++revision;
    PlainParents().clear();
}

uint64_t DrawList::Revision() {
    // One changed parent is enough to outdate the lists. Invalidate empties the watch list, so the
    // same change is not reported twice.
    if (std::ranges::any_of(PlainParents(), &PlainParent::HasChanged)) Invalidate();
    return revision;
}

}  // namespace Platform
