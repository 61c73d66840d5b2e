/*
 * Wires buttons, sets parents and layers, fits objects into the UI, handles components by class
 * name, and copies or clears objects. `RemoveComponent` and the search in children look classes up
 * through `ComponentNamed`, where an unknown name gives an empty reference. Layer changes and that
 * search go down the tree by recursion.
 */
#include "fishing/ports.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/shell/utils.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/core/class.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr float kUnitsToPixels = 100;

void AddSilentParticles(const Ref<SceneObject>& object) {
    const auto particles = Make<ParticleSystem>();
    particles->emissionEnabled = false;
    particles->shapeEnabled = false;
    object->Attach(particles);
    object->GetOrAddComponent<ParticleRenderer>()->SetEnabled(false);
}

Ref<Component> ComponentNamed(const Ref<SceneObject>& object, std::string_view className) {
    const Class* type = Class::Find(className);
    return type ? object->GetComponent(*type) : Ref<Component>();
}

}  // namespace

// A blank name means `root` itself. A missing node is logged, while a node without a button is
// passed over in silence. Handlers add up, so binding twice runs both.
void Utils::BindButton(Target root, std::string_view btnName, Callback action) {
    const Ref<SceneObject> node = IsBlank(btnName) ? root : root->Find(btnName);
    if (!node) {
        GameLogger::LogWarningFormat("Failed to bind button : {0} SceneObject : {1}", btnName, root->Name());
    } else if (const auto button = node->GetComponent<Button>()) {
        button->clicked += std::move(action);
    }
}

void Utils::SetParent(Target child, Target parent) { child->SetParent(parent, Keep::Local); }

void Utils::SetLayer(Target root, std::string_view layerName) {
    root->SetLayer(Layers::Number(layerName));
    for (const Ref<SceneObject>& child : root->Children()) SetLayer(child, layerName);
}

void Utils::Convert2UINode(Target object, bool setScale, bool setRoot, bool setChildren, bool setParticle) {
    const FishingPorts& ports = FishingPorts::Get();
    SetLayer(object, "UI");
    // Replaces the scale rather than multiplying it: an object at scale 2 ends at 100.
    if (setScale) object->SetLocalScale(Vec3(kUnitsToPixels));
    if (setRoot) ports.addSortingNode(object);
    if (setChildren) {
        for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(true)) {
            if (!renderer->GetComponent<ParticleSystem>()) ports.addSortingNode(renderer->Node());
        }
    }
    // Follows the loop, which asks for particle systems, so the one added here cannot change which
    // renderers get a sorting node.
    if (setParticle && !object->GetComponent<ParticleSystem>()) AddSilentParticles(object);
}

Ref<Component> Utils::AddComponent(Target object, std::string_view className) {
    return object->AddComponent(className);
}

void Utils::RemoveComponent(Target object, std::string_view className) { Destroy(ComponentNamed(object, className)); }

// Goes by the start of the name, so "Shop" also removes "ShopItem".
void Utils::RemoveHotUpdateComponent(Target object, std::string_view className) {
    for (const Ref<HotUpdateBehaviour>& behaviour : object->GetComponents<HotUpdateBehaviour>()) {
        if (behaviour->ClassName.starts_with(className)) Destroy(behaviour);
    }
}

// Depth first: the root, then each child's whole branch in turn, ending at the first match.
Ref<Component> Utils::GetComponentInChildren(Target root, std::string_view typeName) {
    if (Ref<Component> own = ComponentNamed(root, typeName)) return own;
    for (const Ref<SceneObject>& child : root->ChildrenInPlace()) {
        if (Ref<Component> found = GetComponentInChildren(child, typeName)) return found;
    }
    return {};
}

Ref<SceneObject> Utils::Duplicate(Target original) { return Instantiate(original, original->Parent()); }

void Utils::ClearChildren(Target root, bool clearAll) {
    // Runs backwards so that a removal shifts no index still to come. Of three children,
    // `clearAll` false destroys 2 and 1 and keeps 0.
    for (int index = root->ChildCount() - 1; index >= (clearAll ? 0 : 1); --index) Destroy(root->Child(index));
}

void Utils::DropReferences() {
    // These are the images that `HttpImg` and `HttpPreloadImg` cached by URL; `HttpImg` then has
    // to fetch them again.
    textures.clear();
    Component::DropReferences();
}

void Utils::Test() { GameLogger::Info("Utils Test"); }

}  // namespace Fish
