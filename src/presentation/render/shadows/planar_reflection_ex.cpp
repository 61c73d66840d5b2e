/*
 * Renders the scene as seen in a flat mirror and hands the picture to the mirror's material.
 * `Init` makes the helper camera and the textures, on creation or when a render finds no camera.
 * Before the mirror is drawn, `OnWillRender` has `MirrorCamera` set up the view, renders it with
 * culling inverted, copies the depth if there is a material for that, and binds both textures. A
 * flag shared by all mirrors keeps these renders from nesting.
 */
#include "presentation/render/shadows/planar_reflection_ex.h"

#include <glm/gtc/matrix_access.hpp>

#include "platform/scene/scene.h"
#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {
namespace {

constexpr std::string_view kHallCamera = "HallSceneNode/HallScene/baseNode/3DHallCamera";
constexpr int kMirrorLayer = 4;

/// Shared by all mirrors, so that none renders from within another's reflection.
bool isRendering = false;

// Maps a point p to p - 2 * dot(plane, p) * normal, which needs a normal of unit length. For the
// plane y = 2, given as (0, 1, 0, -2), a point at y = 5 has the distance 3 and lands at 5 - 6 =
// -1.
Mat4 ReflectionIn(Vec4 plane) { return Mat4(1) - glm::outerProduct(Vec4(Vec3(plane), 0), 2.f * plane); }

/// Puts the near plane on a plane of camera space, so that nothing behind the mirror shows in it.
Mat4 Oblique(const Mat4& projection, Vec4 plane) {
    // The corner of the far plane towards which the mirror's plane faces, taken from clip space
    // back to camera space. Projecting it again gives a w of exactly 1.
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(plane)), 1, 1);
    // The near plane is where z + w = 0, so a third row of "scaled plane minus w row" puts it on
    // the given plane. The factor keeps the far corner in range: the scaled plane yields 2 there,
    // and 2 - 1 = 1 is the far limit.
    return glm::row(projection, 2, plane * (2 / glm::dot(plane, farCorner)) - glm::row(projection, 3));
}

}  // namespace

void PlanarReflectionEx::Init() {
    // The hall's camera is looked up only while `cam` is unset. If it is not found, `cam` stays
    // empty and `OnWillRender` falls back to the camera that is drawing.
    if (const Ref<SceneObject> hallCamera = cam ? nullptr : Scene::Find(kHallCamera)) {
        cam = hallCamera->GetComponent<Camera>();
    }
    material = GetComponent<Renderer>()->SharedMaterial();
    Quality::Current().pixelLightCount = 0;
    if (!reflectionCamera) {
        reflectionCamera = MakeHelperCamera(*this);
        // Clears bit 4 of the mask: all layers, -1, become -1 & ~16 = -17.
        reflectionCamera->cullingMask = LayersToReflect & ~(1 << kMirrorLayer);
        reflectionCamera->backgroundColor = Color::Clear();
    }

    const int side = ReflectionTexResolution;
    // `Init` can run again from `OnWillRender`, so textures of an earlier run are released first.
    Discard(reflectionTexture, m_ReflectionDepthTexture);
    reflectionTexture = Make<RenderTexture>(TargetShape{side, side, 16});
    reflectionTexture->mipmaps = true;
    m_ReflectionDepthTexture = Make<RenderTexture>(TargetShape{side, side, 0, TargetFormat::RHalf});
    m_ReflectionDepthTexture->name = "__MirrorReflectionDepth" + std::to_string(Node()->InstanceId());
}

void PlanarReflectionEx::OnDestroy() {
    Discard(reflectionTexture, m_ReflectionDepthTexture);
    DestroyHelperCamera(reflectionCamera);
}

void PlanarReflectionEx::OnWillRender(Camera& viewer) {
    static const PropertyId kColor = "_ReflectionTex", kDepth = "_ReflectionDepthTex";
    // Rendering the mirror camera below can call this hook again, for this mirror or another; such
    // calls end here.
    if (isRendering) return;
    const RaisedFlag rendering(isRendering);
    if (!reflectionCamera) Init();
    const Camera& eye = cam ? *cam : viewer;
    const Vec3 oldPosition = eye.Node()->Position();
    MirrorCamera(eye);

    const bool wasInverted = Gpu::InvertsCulling();
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled. The previous state is flipped, not overwritten, and is restored after the render.
    Gpu::SetInvertCulling(!wasInverted);
    reflectionCamera->Render();
    // Between renders the mirror camera stands where the eye does, for whatever reads its placement.
    reflectionCamera->Node()->SetPosition(oldPosition);
    Gpu::SetInvertCulling(wasInverted);

    if (m_matCopyDepth) {
        const Gpu::ViewScope scope;
        Gpu::Blit(reflectionTexture, m_ReflectionDepthTexture, m_matCopyDepth, 0);
    }
    if (!material) return;
    material->SetTexture(kColor, reflectionTexture);
    material->SetTexture(kDepth, m_ReflectionDepthTexture);
}

void PlanarReflectionEx::MirrorCamera(const Camera& eye) {
    Camera& mirrored = *reflectionCamera;
    mirrored.nearClip = eye.nearClip;
    mirrored.farClip = eye.farClip;
    mirrored.orthographic = eye.orthographic;
    mirrored.orthographicSize = eye.orthographicSize;
    mirrored.fieldOfView = eye.fieldOfView;
    mirrored.SetAspect(eye.Aspect());
    mirrored.targetTexture = reflectionTexture;
    mirrored.rendersDepthTexture = static_cast<bool>(m_matCopyDepth);

    const Vec3 position = Node()->Position(), normal = Node()->Up();
    // `Offset` moves the plane along the normal: with the normal (0, 1, 0), a height of 2 and an
    // offset of 0.5, w is -2.5, the plane y = 2.5. `clipPoint` below has to lie on this same
    // plane.
    const Mat4 reflection = ReflectionIn({normal, -glm::dot(normal, position) - Offset});
    // The product applies the reflection first and the eye's view second.
    const Mat4 worldToCamera = eye.WorldToCameraMatrix() * reflection;
    // The reflection turns the normal round, so it points away from an eye in front of the mirror.
    // The clipping then keeps what lies in front of the mirror.
    const Vec3 clipNormal = Normalized(MapVector(worldToCamera, normal));
    const Vec3 clipPoint = MapPoint(worldToCamera, position + normal * Offset);
    mirrored.SetWorldToCameraMatrix(worldToCamera);
    mirrored.SetProjectionMatrix(Oblique(eye.ProjectionMatrix(), {clipNormal, -glm::dot(clipPoint, clipNormal)}));

    // The matrices decide the view; the placement is for whatever turns to face the camera.
    const Vec3 angles = eye.Node()->EulerAngles();
    mirrored.Node()->SetPosition(MapPoint(reflection, eye.Node()->Position()));
    mirrored.Node()->SetEulerAngles({0, angles.y, angles.z});
}

}  // namespace Halmora
