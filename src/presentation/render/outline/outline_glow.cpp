/*
 * Draws the marked renderers of a target object into a screen-sized mask through a recorded
 * command buffer. The image effect runs that buffer for every picture it gets, blurs the mask at
 * reduced size, derives a rim from mask and blur, and composites the rim onto the picture. The
 * controller at the end only records and leaves running the buffer to others. Recording destroys
 * the markers, so a renderer needs a new one before it can appear in the next recording.
 */
#include "presentation/render/outline/outline_glow.h"

#include "framework/core/holders.h"
#include "platform/core/lasting.h"
#include "platform/render/screen.h"
#include "presentation/render/effect_tools.h"

using namespace Platform;
using Serialize::OutlineBreath;

namespace Halmora {
namespace {

// These are pass indices for `Gpu::Blit`, so their order has to match the passes of the effect's
// shader.
enum GlowPass { kBlur, kRim, kComposite };
enum class Submeshes { First, All };

void BorrowScreenSized(Ref<RenderTexture>& texture) {
    // A texture that is already held is kept, so a repeated call doesn't lose track of a borrowed
    // one.
    if (!texture) texture = RenderTexture::GetTemporary({Screen::Width(), Screen::Height()});
}

// The values go in as globals between the draws because all renderers share one mask material:
// each draw sees what was recorded just before it.
void RecordLight(CommandBuffer& buffer, const Material& own, const OutlineBreath& marker) {
    const Ref<Texture> map = own.GetTexture("_OutlightMap");
    // Without the white fallback, a material that has no map would be drawn with the map of the
    // renderer before it.
    buffer.SetGlobalTexture("_OUTLIGHT_TEXTURE", map ? map : Ref<Texture>(PixelTexture::White()));
    buffer.SetGlobalFloat("_OUTLIGHT_STRENGTH", marker.outLightStrengh);
    buffer.SetGlobalFloat("_OUTLIGHT_SPEED", marker.outlightBreathSpeed);
    buffer.SetGlobalColor("_OUTLIGHT_COLOR", own.GetColor("_OutlightColor"));
    buffer.SetGlobalVector("OUT_LIGHT_BREATH", {marker.breathMinLight, marker.breathMaxLight, 0, 0});
}

void RecordMarked(CommandBuffer& buffer, const Ref<SceneObject>& target, const Ref<RenderTexture>& mask,
                  const Ref<Material>& maskMaterial, Submeshes submeshes) {
    buffer.Clear();
    buffer.SetTarget(mask);
    buffer.ClearTarget(Color::Black());
    // The clear is already recorded here, so without a target the buffer still empties the mask.
    if (!target) return;
    for (const Ref<Renderer>& renderer : target->GetComponentsInChildren<Renderer>()) {
        const auto marker = renderer->GetComponent<OutlineBreath>();
        if (!marker) continue;
        const auto& materials = renderer->SharedMaterials();
        // For three materials, `All` draws slots 0, 1 and 2, and `First` only slot 0. An empty
        // slot is skipped without ending the loop.
        for (int slot = 0; slot < std::ssize(materials) && (slot == 0 || submeshes == Submeshes::All); ++slot) {
            if (!materials[slot]) continue;
            RecordLight(buffer, *materials[slot], *marker);
            buffer.DrawRenderer(renderer, maskMaterial, slot);
        }
        Destroy(marker);
    }
}

}  // namespace

Ref<Material> PostEffectBase::_Material() {
    if (!_material) _material = MaterialFrom(shader);
    return _material;
}

Ref<OutlinePostEffectCmdBuffer>& OutlinePostEffectCmdBuffer::_inst() {
    static Lasting<Ref<OutlinePostEffectCmdBuffer>> instance;
    return *instance;
}

void OutlinePostEffectCmdBuffer::addOutLightFish() {
    if (Orthographic_Camera) Orthographic_Camera->RemoveAllCommandBuffers();
    if (commandBuffer_Orthographic) RecordMask();
}

void OutlinePostEffectCmdBuffer::RecordMask() {
    RecordMarked(*commandBuffer_Orthographic, targetObject_Orthographic, renderTexture, outlineMaterial,
                 Submeshes::First);
}

void OutlinePostEffectCmdBuffer::OnEnable() {
    _inst() = this;
    if (Orthographic_Camera) Orthographic_Camera->rendersDepthTexture = true;
    if (!outlineShader) return;
    // Material and mask must exist before `RecordMask`, which puts both into the buffer.
    if (!outlineMaterial) outlineMaterial = Make<Material>(outlineShader);
    BorrowScreenSized(renderTexture);
    BorrowScreenSized(renderTexture_Tem);
    commandBuffer_Orthographic = Make<CommandBuffer>();
    RecordMask();
}

void OutlinePostEffectCmdBuffer::OnDisable() {
    GiveBack(renderTexture, renderTexture_Tem);
    Discard(commandBuffer_Orthographic, outlineMaterial);
}

void OutlinePostEffectCmdBuffer::ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    static const PropertyId kStrength = "_OutlineStrength", kOffsets = "_offsets", kBlurred = "_BlurTex";
    // `OnEnable` makes the buffer whenever it makes this material, so the material's presence
    // vouches for the buffer.
    if (outlineMaterial) commandBuffer_Orthographic->Execute();
    const Ref<Material> material = _Material();
    if (!material || !renderTexture || !outlineMaterial) return Gpu::Blit(source, destination);

    // A 1920x1080 source with `downSample` 4 is blurred at 480x270; values below 1 count as 1.
    const glm::ivec2 reduced = glm::ivec2(source->Size()) / std::max(downSample, 1);
    const Scratch halfBlurred(reduced), blurred(reduced), rim(Screen::Size());
    const auto blur = [&](const Ref<RenderTexture>& from) {
        material->SetVector(kOffsets, {0, samplerScale, 0, 0});
        Gpu::Blit(from, halfBlurred, material, kBlur);
        material->SetVector(kOffsets, {samplerScale, 0, 0, 0});
        Gpu::Blit(halfBlurred, blurred, material, kBlur);
    };
    blur(renderTexture);
    // Rereading `blurred` works because it is overwritten only after `halfBlurred` has been filled
    // from it. With `iteration` 1 the mask is blurred twice, in four blits.
    for (int i = 0; i < iteration; ++i) blur(blurred);

    material->SetFloat(kStrength, outLineStrength);
    material->SetTexture(kBlurred, blurred);
    Gpu::Blit(renderTexture, rim, material, kRim);
    // The same texture property now carries the rim instead of the blur, so this has to stay
    // between the two blits.
    material->SetTexture(kBlurred, rim);
    Gpu::Blit(source, destination, material, kComposite);
}

void OutLightRTController::OnEnable() {
    if (const auto camera = GetComponent<Camera>()) camera->rendersDepthTexture = true;
    if (!outlineShader) return;
    BorrowScreenSized(renderTexture);
    commandBuffer = Make<CommandBuffer>();
    RecordMarked(*commandBuffer, targetObject, renderTexture, outlineMaterial, Submeshes::All);
}

void OutLightRTController::OnDisable() {
    GiveBack(renderTexture);
    // `outlineMaterial` is handed in from outside and not made here, so it is left alone.
    Discard(commandBuffer);
}

}  // namespace Halmora
