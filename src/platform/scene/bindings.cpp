/*
 * Describes the scene's classes, enums and functions to scripts, under the names that scripts use.
 * Searches by class name are written once and added to both objects and components, which first
 * resolve to their scene object. The static object at the end hands the whole description over, so
 * a new class becomes visible by a line in the function that it names.
 */
#include "platform/core/describe.h"
#include "platform/scene/asset.h"
#include "platform/scene/compound_asset.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"

namespace Platform {

namespace {

// Throws for an unknown name, so that a misspelt class is not mistaken for a search that found
// nothing.
const Class& ClassNamed(std::string_view name) {
    const Class* type = Class::Find(name);
    if (!type) throw KeyError("There is no class \"{}\"", name);
    return *type;
}

// The class is known only at run time, so all components are gathered first and those of other
// classes dropped, which leaves the rest in their order. The name is looked up before that and
// throws even when the subtree has no components.
std::vector<Ref<Component>> ComponentsInChildren(SceneObject& self, std::string_view className, bool includeInactive) {
    const Class& type = ClassNamed(className);
    std::vector<Ref<Component>> found = self.GetComponentsInChildren<Component>(includeInactive);
    std::erase_if(found, [&](const Ref<Component>& component) { return !type.IsInstance(*component); });
    return found;
}

// This pair of overloads is what lets one template serve both classes: an object stands for
// itself, a component for the object that holds it.
Ref<SceneObject> NodeOf(SceneObject& self) { return &self; }
Ref<SceneObject> NodeOf(Component& self) { return self.Node(); }

/// Scripts name the class, and ask an object or any of its components alike.
template <class T>
void DescribeSearches(Description<T> description) {
    // The values in braces after a function are the defaults of its last parameters. Here
    // `includeInactive` is false when a script leaves it out.
    description
        .Method("GetComponent",
                [](T& self, std::string_view type) { return NodeOf(self)->GetComponent(ClassNamed(type)); })
        .Method("GetComponentsInChildren",
                [](T& self, std::string_view type, bool includeInactive) {
                    return ComponentsInChildren(*NodeOf(self), type, includeInactive);
                },
                {false})
        .Method("GetComponentInChildren",
                [](T& self, std::string_view type, bool includeInactive) {
                    // Gathers the whole subtree even though one component is wanted, so it costs
                    // as much as the plural search. Without a match the result is an empty
                    // reference, not an error.
                    const auto found = ComponentsInChildren(*NodeOf(self), type, includeInactive);
                    return found.empty() ? Ref<Component>() : found.front();
                },
                {false})
        .Method("GetComponentInParent", [](T& self, std::string_view type) {
            // Starts at the object itself, so a component there wins over one on a parent. The
            // climb ends after the root, whose parent is empty.
            for (Ref<SceneObject> object = NodeOf(self); object; object = object->Parent()) {
                if (Ref<Component> found = object->GetComponent(ClassNamed(type))) return found;
            }
            return Ref<Component>();
        });
}

// A property with one function can only be read here; a second one is its setter. So `parent` is
// changed through SetParent, which also takes what to keep, and `worldScale` has no setter at all.
// `activeSelf` and the SetActive method end in the same function.
void DescribeSceneObject() {
    using Self = SceneObject;
    // The defaults differ by function: SetParent keeps the place in the world, while both forms of
    // Instantiate below keep the local values.
    DescribeEnum<Keep>("Keep", {{"World", Keep::World}, {"Local", Keep::Local}});
    DescribeSearches(
        Describe<Self>("SceneObject")
            .StaticMethod("Create", &Self::Create, {"SceneObject", nullptr})
            .Property("name", &Self::Name, &Self::SetName)
            .Property("path", &Self::Path)
            .Property("instanceId", &Self::InstanceId)
            .Property("tag", &Self::Tag, &Self::SetTag)
            .Property("layer", &Self::Layer, &Self::SetLayer)
            .Property("activeSelf", &Self::IsActiveSelf, &Self::SetActive)
            .Property("activeInHierarchy", &Self::IsActiveInHierarchy)
            .Method("SetActive", &Self::SetActive)
            .Method("MakePersistent", &Self::MakePersistent)
            .Property("parent", &Self::Parent)
            .Property("root", &Self::Root)
            .Method("SetParent", &Self::SetParent, {Keep::World})
            .Property("childCount", &Self::ChildCount)
            .Method("Child", &Self::Child)
            .Method("Children", &Self::Children)
            .Property("siblingIndex", &Self::SiblingIndex, &Self::SetSiblingIndex)
            .Method("SetAsFirstSibling", &Self::SetAsFirstSibling)
            .Method("SetAsLastSibling", &Self::SetAsLastSibling)
            .Method("Find", &Self::Find)
            .Method("Get", &Self::Get)
            .Method("FindDescendant", &Self::FindDescendant)
            .Method("AddComponent", [](Self& self, std::string_view type) { return self.AddComponent(type); })
            .Property("localPosition", &Self::LocalPosition, &Self::SetLocalPosition)
            .Property("localRotation", &Self::LocalRotation, &Self::SetLocalRotation)
            .Property("localEulerAngles", &Self::LocalEulerAngles, &Self::SetLocalEulerAngles)
            .Property("localScale", &Self::LocalScale, &Self::SetLocalScale)
            .Property("position", &Self::Position, &Self::SetPosition)
            .Property("rotation", &Self::Rotation, &Self::SetRotation)
            .Property("eulerAngles", &Self::EulerAngles, &Self::SetEulerAngles)
            .Property("worldScale", &Self::WorldScale)
            .Method("ToWorld", &Self::ToWorld)
            .Method("ToLocal", &Self::ToLocal)
            .Method("Rotate", &Self::Rotate)
            .Method("LookAt", &Self::LookAt, {kUp}));
}

// These are free functions and static ones, grouped under a name that scripts call them by,
// without an instance. Load replaces nothing by itself here: it only passes the mode on, Single
// when none is given.
void DescribeSceneFunctions() {
    DescribeEnum<Scene::LoadMode>("SceneLoadMode",
                                  {{"Single", Scene::LoadMode::Single}, {"Additive", Scene::LoadMode::Additive}});
    DescribeNamespace("Scene")
        .StaticProperty("name", &Scene::Name)
        .StaticMethod("Roots", &Scene::Roots)
        .StaticMethod("Find", &Scene::Find)
        .StaticMethod("FindWithTag", &Scene::FindWithTag)
        .StaticMethod("Load", [](std::string name, Scene::LoadMode mode) { return Scene::Load(std::move(name), mode); },
                      {Scene::LoadMode::Single})
        .StaticMethod("Instantiate",
                      [](Ref<SceneObject> original, Ref<SceneObject> parent, Keep keep) {
                          // Two functions share the name Instantiate. This one takes an object and
                          // returns the copied object; the other takes a component and returns its
                          // counterpart in the copy, so a script gets back the kind of thing that
                          // it passed.
                          return Instantiate(original, parent, keep);
                      },
                      {nullptr, Keep::Local})
        .StaticMethod("Instantiate", &InstantiateComponent, {nullptr, Keep::Local})
        .StaticMethod("Destroy", &Destroy, {0})
        .StaticMethod("DestroyNow", &DestroyNow)
        .StaticMethod("Quit", &FrameLoop::RequestQuit);
    DescribeNamespace("Layers").StaticMethod("Number", &Layers::Number).StaticMethod("Name", &Layers::Name);
}

}  // namespace

void DescribeScene() {
    DescribeSceneObject();
    DescribeSceneFunctions();
    // Reading `enabled` takes the field as it is, but writing goes through SetEnabled, so a
    // script's change does not bypass what that function does.
    DescribeSearches(Describe<Component>("Component")
                         .Field("enabled", &Component::enabled, &Component::SetEnabled)
                         .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
                         .Property("node", &Component::Node)
                         .Property("name", &Component::Name)
                         .Method("StartRoutine", &Component::StartRoutine)
                         .Method("StopAllRoutines", &Component::StopAllRoutines)
                         .Method("CallAfter", &Component::CallAfter)
                         .Method("CancelCalls", &Component::CancelCalls));
    // Described without members, so that scripts can be given one but find nothing on it here. The
    // same holds for CompoundAsset below.
    Describe<Routine>("Routine");
    Describe<RoutineHandle>("RoutineHandle")
        .Property("isRunning", &RoutineHandle::IsRunning)
        .Method("Stop", &RoutineHandle::Stop);
    Describe<CompoundAsset>("CompoundAsset");
    // `bytes` is handed over as a view of the asset's own storage, not as a copy, and has no
    // setter. `text` is decoded again at each read, so a script that needs it often does well to
    // keep the result.
    Describe<TextAsset>("TextAsset")
        .State("name", &TextAsset::name)
        .Property("bytes", [](TextAsset& self) { return ByteSpan(self.bytes); })
        .Property("text", &TextAsset::Text);
}

// Constructed with the program's other statics. Nothing else in this source refers to
// DescribeScene.
static const Bindings kBindings(DescribeScene);

}  // namespace Platform
