#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/compound_asset.h"

namespace Platform {

/// The parts of a glTF file, turned into this system's left-handed space. Loaded as a scene object, or extended by a
/// template, the same file gives its tree of nodes, with renderers and an animator that use these parts.
class Model : public CompoundAsset {
public:
    Ref<Object> Part(std::string_view name, const Class& type) const override;

    std::vector<Ref<Mesh>> meshes;  ///< A sub-mesh for each primitive.
    std::vector<Ref<Material>> materials;
    std::vector<Ref<AnimationClip>> clips;
    Ref<AnimatorController> controller;  ///< A state for each clip, under its name; empty without clips.
};

}  // namespace Platform
