#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace Platform {

/// Names a texture in a command, to be looked up when the command runs.
struct TargetName {
    enum class Kind { Texture, Temporary, CameraTarget, Active };

    template <class T>
    TargetName(const Ref<T>& texture) : texture(texture) {}
    TargetName(PropertyId temporary) : kind(Kind::Temporary), temporary(temporary) {}
    TargetName(const char* temporary) : TargetName(PropertyId(temporary)) {}
    TargetName(Kind kind) : kind(kind) {}

    /// What the camera draws into, with its depth and stencil; the screen outside a camera.
    static TargetName CameraTarget() { return Kind::CameraTarget; }
    static TargetName Active() { return Kind::Active; }

    Kind kind = Kind::Texture;
    Ref<Texture> texture;
    PropertyId temporary;
};

/// Drawing commands, recorded once and run at a point of a camera's rendering or by hand. Materials, meshes and
/// renderers are read when the buffer runs, and those destroyed by then are skipped.
class CommandBuffer : public Object {
public:
    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    void Clear() { commands.clear(); }

    /// Borrows a texture and makes it the global of that name. What is still borrowed when the run ends is given back.
    /// One that was given back keeps its picture until the end of the frame.
    void GetTemporary(PropertyId id, TargetShape shape, TextureFilter filter = TextureFilter::Bilinear);
    void ReleaseTemporary(PropertyId id);

    void SetTarget(const TargetName& target) { SetTarget(target, target); }
    void SetTarget(TargetName color, TargetName depth);
    void SetViewport(Rect viewport);
    void ClearTarget(std::optional<Color> color, bool depth = true);

    void SetGlobalFloat(PropertyId id, float value) { SetGlobal(id, Vec4(value, 0, 0, 0)); }
    void SetGlobalInt(PropertyId id, int value) { SetGlobalFloat(id, static_cast<float>(value)); }
    void SetGlobalVector(PropertyId id, Vec4 value) { SetGlobal(id, value); }
    void SetGlobalColor(PropertyId id, Color value) { SetGlobal(id, value.ToVec4()); }
    void SetGlobalTexture(PropertyId id, TargetName texture);
    void SetKeyword(PropertyId keyword, bool enabled);

    void DrawMesh(Ref<Mesh> mesh, const Mat4& localToWorld, Ref<Material> material, int submesh = 0,
                  int pass = kAllPasses);
    void DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, int submesh = 0, int pass = kAllPasses);
    void Blit(TargetName source, TargetName destination, Ref<Material> material = nullptr, int pass = kAllPasses);

    /// Runs the commands with the matrices in effect, then puts the active target back. Does nothing with no display.
    void Execute();

    std::string name;

protected:
    void DropReferences() override;

private:
    class Run;

    void SetGlobal(PropertyId id, PropertyValue value);

    std::vector<std::function<void(Run&)>> commands;
};

}  // namespace Platform
