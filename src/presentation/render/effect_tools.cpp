/*
 * Makes materials, and makes and destroys cameras on scene objects of their own.
 */
#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {

Ref<Material> MaterialFrom(const Ref<Shader>& shader) {
    return shader && shader->IsSupported() ? Make<Material>(shader) : nullptr;
}

Ref<Camera> MakeHelperCamera(const Component& owner) {
    const auto camera = Make<Camera>();
    camera->SetEnabled(false);
    SceneObject::Create(std::to_string(owner.Node()->InstanceId()))->Attach(camera);
    return camera;
}

void DestroyHelperCamera(Ref<Camera>& camera) {
    // The node was made for the camera, so destroying it leaves no empty object behind.
    if (camera) DestroyNow(camera->Node());
    camera = nullptr;
}

}  // namespace Halmora
