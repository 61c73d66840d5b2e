/*
 * Walks the active scene tree to find objects by name or path, read label texts, compute screen
 * positions and print the tree. FindActive collects every match and then sorts the closest ones to
 * the front, so a caller that needs a single object can take the first.
 */
#include "drive/finder.h"

#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace Drive {

using namespace Platform;

namespace {

std::string WithoutClone(std::string_view name) { return Replace(name, "(Clone)", ""); }

template <class Visit>
void VisitActive(std::span<const Ref<SceneObject>> objects, const Visit& visit, int depth = 0) {
    for (const Ref<SceneObject>& object : objects) {
        // Skipping an inactive object skips its whole subtree too.
        if (!object->IsActiveInHierarchy()) continue;
        visit(object, depth);
        VisitActive(object->ChildrenInPlace(), visit, depth + 1);
    }
}

bool Matches(const Ref<SceneObject>& object, std::span<const std::string> names) {
    // The last name must be the object's own; only levels above it may be left out. An empty path
    // matches nothing.
    if (names.empty() || WithoutClone(object->Name()) != names.back()) return false;
    auto wanted = names.rbegin();
    // Climbs from the object to the root and ticks off names from last to first. For "Shop/Buy",
    // an object at "Hall/Shop(Clone)/Panel/Buy" ticks off "Buy", passes "Panel", ticks off "Shop"
    // and matches.
    for (Ref<SceneObject> step = object; step && wanted != names.rend(); step = step->Parent()) {
        if (WithoutClone(step->Name()) == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

}  // namespace

std::vector<Ref<SceneObject>> FindActive(std::string_view path) {
    const std::vector<std::string> names = Split(WithoutClone(path), '/', EmptyPieces::Drop);
    std::vector<Ref<SceneObject>> found;
    VisitActive(Scene::Roots(), [&](const Ref<SceneObject>& object, int) {
        if (Matches(object, names)) found.push_back(object);
    });
    const std::string ending = "/" + Join(names, "/");
    // Moves paths without left-out levels to the front and keeps tree order within both groups.
    // The slash before the first name makes it match whole: "/BigShop/Buy" does not end with
    // "/Shop/Buy".
    std::ranges::stable_partition(
        found, [&](const Ref<SceneObject>& object) { return WithoutClone("/" + object->Path()).ends_with(ending); });
    return found;
}

std::vector<std::string> TextsAt(std::string_view path) {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& object : FindActive(path)) {
        for (const Ref<Label>& label : object->GetComponentsInChildren<Label>()) {
            if (label->IsEnabled()) texts.push_back(label->Text());
        }
    }
    return texts;
}

Vec2 PlaceOnScreen(const Ref<SceneObject>& object) {
    const auto rect = object->GetComponent<RectTransform>();
    const Ref<Canvas> canvas = Canvas::Above(object);
    // An object without a RectTransform counts from its own origin.
    const Vec3 middle = object->ToWorld(rect ? Vec3(rect->GetRect().Center(), 0) : Vec3(0));
    return RectTransform::WorldToScreen(middle, canvas ? canvas->EventCamera() : Camera::Main());
}

std::string DescribeScene() {
    std::string lines;
    VisitActive(Scene::Roots(), [&](const Ref<SceneObject>& object, int depth) {
        lines += std::string(2 * depth, ' ') + object->Name();
        if (const auto label = object->GetComponent<Label>())
            lines += " \"" + Replace(label->Text(), "\n", "\\n") + '"';
        lines += '\n';
    });
    return lines;
}

}  // namespace Drive
