#pragma once

#include "framework/vocabulary.h"
#include "platform/ui/mesh_modifier.h"

namespace VelKit {

/// Prepares the graphic's mesh for a shader that draws an outline and a shadow, such as "Shaders/Outline".
///
/// Each triangle grows by the outline's width and samples that much beyond its picture, whose rectangle it carries in
/// `uv1`. The shadow is a shifted copy, marked by -1 in the x of `uv2`.
///
/// The mesh follows the fields at every rebuild, and the material at every `Refresh`.
class OutlineExt : public Platform::MeshModifier {
public:
    void Refresh();
    /// Adds bits of `ShaderChannel` to the graphic's canvas.
    void EnableAdditionalShaderChannels(int32_t channels);

    void OnStart() override { StartRoutine(SetUpOnceInCanvas()); }
    void ModifyMesh(Platform::MeshBuilder& mesh) override;

    Platform::Color OutlineColor = Platform::Color::White();
    int32_t OutlineWidth = 1;  ///< In the graphic's units. At 0 or less there is no outline.
    bool OutlineSharpening = false;
    bool Shadow = false;
    Platform::Vec2 ShadowOffset{0, 0};
    Platform::Color ShadowColor = Platform::Color::White();
    Ref<Platform::Shader> ShaderExt;  ///< Makes the material of a graphic that has none.

private:
    Platform::Routine SetUpOnceInCanvas();
};

}  // namespace VelKit
