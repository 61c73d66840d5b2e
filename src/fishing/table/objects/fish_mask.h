#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace Fish {

/// Tells the shader of a masking surface where its two targets are, as "_Position" and "_Position2".
class FishMask : public Platform::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Platform::Ref<Platform::SceneObject> target1;
    Platform::Ref<Platform::SceneObject> target2;

private:
    Platform::Ref<Platform::Renderer> renderer;
    Platform::Ref<Platform::Material> material;
};

}  // namespace Fish
