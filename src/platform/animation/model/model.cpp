/*
 * Looks up a part by name and type, going through meshes, materials and clips before the
 * controller, and throws when none fits. An empty name takes the first part of the type.
 */
#include "platform/animation/model/model.h"

namespace Platform {
namespace {

template <class T>
Ref<Object> FindPart(const std::vector<Ref<T>>& parts, std::string_view name, const Class& type) {
    for (const Ref<T>& part : parts) {
        if ((name.empty() || part->name == name) && type.IsInstance(*part)) return part;
    }
    return {};
}

}  // namespace

Ref<Object> Model::Part(std::string_view name, const Class& type) const {
    if (Ref<Object> mesh = FindPart(meshes, name, type)) return mesh;
    if (Ref<Object> material = FindPart(materials, name, type)) return material;
    if (Ref<Object> clip = FindPart(clips, name, type)) return clip;
    // The controller is not looked up by name, so a request that has one never reaches it.
    if (name.empty() && controller && type.IsInstance(*controller)) return controller;
    throw KeyError("the model has no {} \"{}\"", type.Name(), name);
}

}  // namespace Platform
