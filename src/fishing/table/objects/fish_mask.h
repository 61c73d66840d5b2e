#pragma once

#include "fishing/vocabulary.h"
#include "platform/render/renderer.h"

namespace Fish {

/// Tells the shader of a masking surface where its two targets are, as "_Position" and "_Position2".
class FishMask : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> target1;
    Ref<SceneObject> target2;

private:
    Ref<Platform::Renderer> renderer;
    Ref<Platform::Material> material;
};

}  // namespace Fish
