/*
 * Records, before each render of its camera, a command buffer that draws outlines around the
 * chosen objects. OnBeforeRender rebuilds the list of sub-meshes and a mesh of world-space boxes
 * around them, then records the stages in order: silhouettes, a copy into a smaller target,
 * growing and blurring back and forth with a swap target, and a composite onto the camera's
 * target. The stages communicate through shader globals and the currently bound target, so their
 * order matters. OnEnable makes the materials, buffer and mesh they need, and OnDisable releases
 * them.
 */
#include "presentation/render/outline/camera_outline.h"

#include "platform/core/numbers.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {
namespace {

struct Kernel {
    PropertyId keyword;
    int radius;
};

struct Names {
    PropertyId objectInfo = "ObjInfoRT", main = "MainRT", second = "SecondMainRT", swap = "SwapRT";
    PropertyId color = "_OutlineColor", shift = "_Shift", stencil = "_Ref", reach = "_OutlineReach";
    PropertyId sourceFactor = "_SourceFactor", destinationFactor = "_DestinationFactor";
    PropertyId mainTexture = "_MainTex", secondTexture = "_SecondMainTex";
    PropertyId overlay = "_OverlayTex", secondOverlay = "_SecondOverlayTex";
    PropertyId overlayParams = "_OverlayParams", secondOverlayParams = "_SecondOverlayParams";
    PropertyId intensity = "_OutlineColorIntensity", secondIntensity = "_SecondOutlineColorIntensity";
    PropertyId useSecond = "USE_SECOND_OVERLAY";
    std::array<Kernel, 3> kernels{{{"BOX", 1}, {"GAUSSIAN5X5", 2}, {"GAUSSIAN9X9", 4}}};  ///< By `BlurType`.
};

// Built on the first call and shared afterwards. BlurKernel returns references into it, and
// RecordOutline compares their addresses.
const Names& Ids() {
    static const Names names;
    return names;
}

/// The copy pass marks its pixels with 255, so the references that follow it stay below that.
constexpr int kStencilReferences = 255;

const Vec3 kCorners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                         {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f},   {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
constexpr uint32_t kTriangles[] = {0, 2, 1, 0, 3, 2, 2, 3, 4, 2, 4, 5, 1, 2, 5, 1, 5, 6,
                                   0, 7, 4, 0, 4, 3, 5, 4, 7, 5, 7, 6, 0, 6, 7, 0, 1, 6};

/// A corner's normal is the way that it moves when every face moves out by one unit: the shaders make room with it.
void AddBox(MeshData& mesh, const Bounds& bounds, const Mat4& toWorld) {
    // Each box adds eight corners, so the third box's indices start at 16.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    // Normalised so that the object's scale does not stretch the normals, which are in world
    // units.
    const glm::mat3 axes(Normalized(Vec3(toWorld[0])), Normalized(Vec3(toWorld[1])), Normalized(Vec3(toWorld[2])));
    for (const Vec3& corner : kCorners) {
        mesh.positions.push_back(MapPoint(toWorld, bounds.center + bounds.Size() * corner));
        // Corners lie at plus or minus 0.5, so doubling gives one unit along each axis.
        mesh.normals.push_back(axes * (corner * 2.f));
    }
    for (uint32_t index : kTriangles) mesh.submeshes[0].push_back(first + index);
}

Ref<Texture> OrWhite(const Ref<Texture>& texture) { return texture ? texture : Ref<Texture>(PixelTexture::White()); }

}  // namespace

/// The settings of one of the two outlines.
struct CameraOutline::Style {
    const Kernel& BlurKernel() const { return At(Ids().kernels, static_cast<int>(blurType)); }

    /// How far it spreads beyond a silhouette, in the pixels of its target.
    float Reach() const {
        // With the main outline's defaults, 1 * 1 for growing plus 2 * 1 * 1 for the box blur
        // gives 3 pixels. Absolute values, because a negative shift spreads just as far.
        return std::abs(expandIteration * expandShift) + std::abs(blurIteration * blurShift) * BlurKernel().radius;
    }

    // The field order matters: OnBeforeRender fills this struct by position.
    PropertyId target;
    Color color;
    int expandIteration;
    float expandShift;
    int blurIteration;
    float blurShift;
    BlurType blurType;
};

void CameraOutline::OnEnable() {
    targetCamera = GetComponent<Camera>();
    cmd = Make<CommandBuffer>("Outline");
    objectInfoMaterial = MaterialFrom(ObjectInfo);
    copyMaterial = MaterialFrom(Copy);
    expandMaterial = MaterialFrom(Expand);
    blurMaterial = MaterialFrom(Blur);
    finalMaterial = MaterialFrom(Final);
    clearStencilMaterial = MaterialFrom(ClearStencil);
    blitMesh = Make<Mesh>();
    CollectRenderObjects();
    BuildBoxMesh();
}

void CameraOutline::OnDisable() {
    // Must come before cmd is discarded, while the camera still holds it.
    if (targetCamera) targetCamera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, cmd);
    Discard(objectInfoMaterial, copyMaterial, expandMaterial, blurMaterial, finalMaterial, clearStencilMaterial,
            blitMesh, cmd);
    renderObjectList.clear();
}

void CameraOutline::OnBeforeRender(Camera& camera) {
    targetCamera = &camera;
    // Removed first, so that the buffer is attached once however many frames pass.
    camera.RemoveCommandBuffer(CameraEvent::BeforeImageEffects, cmd);
    camera.AddCommandBuffer(CameraEvent::BeforeImageEffects, cmd);
    cmd->Clear();

    const int height = RecordTargets();
    CollectRenderObjects();
    BuildBoxMesh();

    const Style main{Ids().main, outlineColor, expandIteration, expandShift, blurIteration, blurShift, blurType};
    const Style second{Ids().second,        secondOutlineColor, secondExpandIteration, secondExpandShift,
                       secondBlurIteration, secondBlurShift,    secondBlurType};
    // Filtering spreads it a little further, and along a diagonal the two directions add up.
    const float reach = (std::max(main.Reach(), useSecondOutline ? second.Reach() : 0) + 2) * 1.5f;
    // Converts pixels to clip space, which is 2 high. A reach of 3 becomes (3 + 2) * 1.5 = 7.5,
    // and with a height of 400 the value is 0.0375.
    cmd->SetGlobalFloat(Ids().reach, 2 * reach / static_cast<float>(height));

    cmd->SetTarget(Ids().objectInfo, TargetName::CameraTarget());
    // The second outline is recorded before the clear, while the camera's scene depth is intact,
    // and the main one after it; this order limits the second outline to visible parts. Its passes
    // leave other targets bound, so the object target is set again.
    if (useSecondOutline) {
        RecordOutline(second);
        cmd->SetTarget(Ids().objectInfo, TargetName::CameraTarget());
    }
    cmd->ClearTarget(Color::Clear());
    RecordOutline(main);
    RecordComposite();
    for (PropertyId target : {Ids().objectInfo, Ids().main, Ids().second, Ids().swap}) cmd->ReleaseTemporary(target);
}

// Rebuilt for each render, so changes to outlinables or to the hierarchy take effect at the next
// one. Empty entries are skipped.
void CameraOutline::CollectRenderObjects() {
    renderObjectList.clear();
    for (const Ref<SceneObject>& object : outlinables) {
        if (!object) continue;
        for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(true)) {
            for (int i = 0; i < renderer->SubmeshCount(); ++i) renderObjectList.push_back({renderer, i});
        }
    }
}

void CameraOutline::BuildBoxMesh() {
    MeshData& boxes = blitMesh->Edit();
    boxes.Clear();
    for (const auto& [renderer, submesh] : renderObjectList) {
        // A mesh renderer gets a box in its own axes, fitted to the one sub-mesh; the rest get the
        // whole renderer's world box, repeated for each sub-mesh.
        if (const auto rigid = renderer.As<MeshRenderer>()) {
            AddBox(boxes, rigid->GetMesh()->SubmeshBounds(submesh), rigid->Node()->LocalToWorld());
        } else {
            const Bounds bounds = renderer->WorldBounds();
            AddBox(boxes, {bounds.center, bounds.extents * boundingBoxScale}, Mat4(1));
        }
    }
}

int CameraOutline::RecordTargets() {
    const Vec2 source = targetCamera->targetTexture ? targetCamera->targetTexture->Size()
                                                    : glm::max(targetCamera->PixelRect().Size(), 1.f);
    // The targets keep the camera's proportions: a 1600 by 800 view with mainRTSize 800 gives a
    // height of 400. The floor of 1 covers very wide views.
    const int height = std::max(Truncate(static_cast<float>(mainRTSize) / (source.x / source.y)), 1);
    const TargetFormat format = targetCamera->allowHdr ? TargetFormat::RgbaHalf : TargetFormat::Rgba8;
    const auto borrow = [&](PropertyId target, glm::ivec2 size) {
        cmd->GetTemporary(target, {size.x, size.y, 24, format});
        cmd->SetTarget(target);
        cmd->ClearTarget(Color::Clear());
    };
    // Full camera size, because it is drawn together with the camera's own depth.
    borrow(Ids().objectInfo, source);
    for (PropertyId target : {Ids().main, Ids().second, Ids().swap}) borrow(target, {mainRTSize, height});
    return height;
}

void CameraOutline::RecordOutline(const Style& style) {
    cmd->SetGlobalColor(Ids().color, style.color);
    // Draws into whatever target the caller has bound, which must be the object target.
    for (const auto& [renderer, submesh] : renderObjectList) cmd->DrawRenderer(renderer, objectInfoMaterial, submesh);
    RecordBoxPass(Ids().objectInfo, style.target, style.target, copyMaterial);

    // Counts through the growing and blurring passes together; the main outline's defaults make
    // six passes, with references 0 to 5.
    int stencil = 0;
    for (int i = 0; i < style.expandIteration; ++i)
        Postprocess(stencil, expandMaterial, style.expandShift, style.target);
    // Turns on one keyword and switches off the others, which the other outline may have left on.
    for (const Kernel& kernel : Ids().kernels) cmd->SetKeyword(kernel.keyword, &kernel == &style.BlurKernel());
    for (int i = 0; i < style.blurIteration; ++i) Postprocess(stencil, blurMaterial, style.blurShift, style.target);
}

// Runs one effect as a horizontal pass into the swap target and a vertical pass back, so the
// result ends where it began. Both passes use the depth and stencil of first, which the copy pass
// marked.
void CameraOutline::Postprocess(int& stencil, const Ref<Material>& material, float shift, PropertyId first) {
    const auto pass = [&](PropertyId from, PropertyId to, Vec2 step) {
        cmd->SetGlobalInt(Ids().stencil, stencil);
        cmd->SetGlobalVector(Ids().shift, {step, 0, 0});
        RecordBoxPass(from, to, first, material);
        // Wraps from 254 to 0, so it never reaches the copy pass's 255.
        stencil = (stencil + 1) % kStencilReferences;
    };
    pass(first, Ids().swap, {shift, 0});
    pass(Ids().swap, first, {0, shift});
}

void CameraOutline::RecordComposite() {
    using enum BlendFactor;
    const bool adds = blendType == BlendType::Additive;
    cmd->SetKeyword(Ids().useSecond, useSecondOutline);
    cmd->SetGlobalInt(Ids().sourceFactor, static_cast<int>(adds ? One : SourceAlpha));
    cmd->SetGlobalInt(Ids().destinationFactor, static_cast<int>(adds ? One : OneMinusSourceAlpha));
    cmd->SetGlobalTexture(Ids().secondTexture, Ids().second);
    // White stands in for a missing overlay, so a texture set globally by other work is not picked
    // up.
    cmd->SetGlobalTexture(Ids().overlay, OrWhite(overlayTexture));
    cmd->SetGlobalTexture(Ids().secondOverlay, OrWhite(secondOverlayTexture));
    cmd->SetGlobalFloat(Ids().intensity, outlineColorIntensity);
    cmd->SetGlobalVector(Ids().overlayParams, {overlaySpeedX, overlaySpeedY, overlayTilingX, overlayTilingY});
    cmd->SetGlobalFloat(Ids().secondIntensity, secondOutlineColorIntensity);
    cmd->SetGlobalVector(Ids().secondOverlayParams,
                         {secondOverlaySpeedX, secondOverlaySpeedY, secondOverlayTilingX, secondOverlayTilingY});
    RecordBoxPass(Ids().main, TargetName::CameraTarget(), TargetName::CameraTarget(), finalMaterial);
    cmd->DrawMesh(blitMesh, Mat4(1), clearStencilMaterial);
}

void CameraOutline::RecordBoxPass(PropertyId source, const TargetName& color, const TargetName& depth,
                                  const Ref<Material>& material) {
    cmd->SetTarget(color, depth);
    cmd->SetGlobalTexture(Ids().mainTexture, source);
    // The boxes are already in world space, hence the identity matrix.
    cmd->DrawMesh(blitMesh, Mat4(1), material);
}

}  // namespace Halmora
