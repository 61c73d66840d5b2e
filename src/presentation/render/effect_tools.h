#pragma once

#include "platform/packages/find_shader.h"
#include "presentation/render/vocabulary.h"

namespace Halmora {

using Platform::FindShader;

/// Empty without a shader, or with one that the device cannot run.
Ref<Material> MaterialFrom(const Ref<Shader>& shader);

/// A disabled camera, to be rendered by hand, on a new root that is named after its owner's instance id.
Ref<Camera> MakeHelperCamera(const Component& owner);
void DestroyHelperCamera(Ref<Camera>& camera);

/// Destroys at once what an effect has made, and forgets it.
template <class... T>
void Discard(Ref<T>&... made) {
    (Platform::DestroyNow(std::exchange(made, nullptr)), ...);
}

/// Returns textures to the temporary pool, and forgets them.
template <std::same_as<Ref<RenderTexture>>... T>
void GiveBack(T&... textures) {
    (RenderTexture::ReleaseTemporary(std::exchange(textures, nullptr)), ...);
}

/// A temporary texture without depth, borrowed for a scope.
class Scratch : public Ref<RenderTexture> {
public:
    explicit Scratch(glm::ivec2 size, Platform::TargetFormat format = Platform::TargetFormat::Rgba8)
        : Ref(RenderTexture::GetTemporary({size.x, size.y, 0, format})) {}
    Scratch(Scratch&&) = default;
    ~Scratch() { RenderTexture::ReleaseTemporary(*this); }
};

/// Keeps a flag set for a scope, however that ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace Halmora
