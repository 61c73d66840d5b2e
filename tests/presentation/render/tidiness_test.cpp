/*
 * Runs each render effect through two identical rounds and compares the GPU object counters. A
 * table pairs a name with a setup function that builds the effect and returns the nodes to
 * destroy. The loop at the end calls each setup, lets the picture settle, checks that further
 * frames make nothing new, destroys the nodes and waits for the pools to empty. A new effect needs
 * just another entry in the table, provided that its setup can run twice and returns all that the
 * effect does not remove by itself.
 */
#include "framework/core/holders.h"
#include "platform/packages/resources.h"
#include "platform/render/projector.h"
#include "platform/render/render_stats.h"
#include "platform/ui/canvas.h"
#include "presentation/render/effect_test.h"
#include "presentation/render/geometry/line_renderer_extension.h"
#include "presentation/render/geometry/ui_distortions.h"
#include "presentation/render/lights/inner_ice_camera.h"
#include "presentation/render/lights/material_splitter.h"
#include "presentation/render/lights/model_lights.h"
#include "presentation/render/outline/camera_outline.h"
#include "presentation/render/outline/outline_glow.h"
#include "presentation/render/screen/camera_effects.h"
#include "presentation/render/screen/command_buffer_cap_screen.h"
#include "presentation/render/screen/post_processing.h"
#include "presentation/render/screen/ui_gaussian_blur_layer.h"
#include "presentation/render/shadows/drop_shadows.h"
#include "presentation/render/shadows/model_shadows.h"
#include "presentation/render/shadows/planar_reflection_ex.h"

namespace Halmora {
namespace {

/// Each case sets up one effect, at work on what the camera sees, and returns the objects that hold it.
using EffectSetup = std::function<std::vector<Ref<SceneObject>>()>;

class Tidiness : public EffectTest {
protected:
    /// A camera of its own, so that destroying it takes the effect and all that it put on the camera.
    template <class T>
    static Ref<T> OnCamera(const std::function<void(T&)>& configure = [](T&) {}) {
        return Attach<T>(AddPixelCamera(), configure);
    }

    static Ref<Material> Shaded(std::string_view shader) { return Make<Material>(FindShader(shader)); }

    // Belongs to the fixture and stays through all the cases, so the effects have something to
    // draw and no setup may return it for destruction.
    Ref<MeshRenderer> square = AddSquare(Paint(kRed));
};

// The first round compiles the shaders and fills the caches that every later user shares. The second must then end
// where the first did.
TEST_F(Tidiness, EveryEffectLeavesNoGpuObjectBehindAndASteadyFrameMakesNone) {
    const RenderStats& stats = RenderStats::Current();
    // The glow takes the mark off a fish when it records it, so each round needs a new one.
    const auto marked = [&] {
        const auto fish = AddSquare<SkinnedMeshRenderer>(Paint(kRed), {64, 64, 1});
        fish->Node()->AddComponent<Serialize::OutlineBreath>();
        return fish;
    };
    const std::pair<const char*, EffectSetup> cases[] = {
        {"outline",
         [&] {
             const auto outline = Instantiate(Resources::Load<CameraOutline>("Effects/OutlineCamera"));
             // The prefab brings its own camera, which takes over the view of the test's camera so
             // that the square lies in its picture.
             outline->GetComponent<Camera>()->CopyFrom(*camera);
             // Just the outline's node is returned below: the square is the fixture's and has to
             // survive for the second round.
             outline->outlinables = {square->Node()};
             outline->useSecondOutline = true;
             return std::vector{outline->Node()};
         }},
        {"glow",
         [&] {
             const auto fish = marked();
             const auto glow = OnCamera<OutlinePostEffectCmdBuffer>([&](auto& effect) {
                 effect.shader = FindShader("Glow/Effect");
                 effect.outlineShader = FindShader("Glow/Mask");
                 // The fish itself is the target here, without a parent above it, so the search
                 // for marks has to include the target's own node.
                 effect.targetObject_Orthographic = fish->Node();
                 effect.downSample = 0;
             });
             // Nodes are destroyed in the order of this list: the camera with the glow goes first,
             // while the fish it recorded still exists.
             return std::vector{glow->Node(), fish->Node()};
         }},
        {"glow mask",
         [&] {
             const auto fish = marked();
             const auto controller = OnCamera<OutLightRTController>([&](auto& effect) {
                 effect.outlineShader = FindShader("Glow/Mask");
                 effect.outlineMaterial = Make<Material>(effect.outlineShader);
                 effect.targetObject = fish->Node();
             });
             // Copying the mask to the screen makes the controller's texture part of each frame,
             // as it would be in use.
             controller->commandBuffer->Blit(controller->renderTexture, TargetName::CameraTarget());
             controller->GetComponent<Camera>()->AddCommandBuffer(CameraEvent::AfterTransparent,
                                                                  controller->commandBuffer);
             return std::vector{controller->Node(), fish->Node()};
         }},
        {"screen copy",
         [&] {
             // The glass reads the copied picture, so the copy is not only made but also drawn
             // from.
             const auto glass = AddSquare(Paint({0.5f, 1, 1}, "Models/Glass"), {80, 64, -1});
             const auto copy = OnCamera<CommandBufferCapScreen>([](auto& effect) {
                 effect.PropertyList = {"_BehindTex"};
                 effect.downSample = 2;
             });
             return std::vector{copy->Node(), glass->Node()};
         }},
        {"blur snapshot",
         [&] {
             const auto canvas = SceneObject::Create()->AddComponent<Canvas>();
             const auto image = SceneObject::Create("Snapshot", canvas->Node())->AddComponent<RawImage>();
             const auto layer = OnCamera<UIGaussianBlurLayer>();
             layer->setTexture(image);
             layer->blurType = UIGaussianBlurLayer::kDualKawase;
             layer->iterations = 3;
             // The layer switches itself off after its first frames without a request, so the
             // snapshot is asked for after that and has to wake it again.
             RunFrames();
             layer->SetRawImage();
             // The layer is destroyed before the canvas, at a time when the image may still show
             // the snapshot. The texture must be freed all the same.
             return std::vector{layer->Node(), canvas->Node()};
         }},
        {"radial blur",
         [&] {
             return std::vector{OnCamera<RadiaBlur>([](auto& effect) {
                                    effect.RadiaBlurShader = FindShader("PostProcess/RadialBlur");
                                })->Node()};
         }},
        {"picture filter",
         [&] {
             const auto filter = AddPixelCamera()->Node()->AddComponent<MJRuntime::MJUICameraPostEffect>();
             // The material is set before the next frame runs, so the filter does not draw without
             // one.
             filter->material = Paint(kBlue, "PostProcess/Fade");
             return std::vector{filter->Node()};
         }},
        {"post-processing",
         [&] {
             const auto profile = Make<PostProcessProfile>();
             // All three effects are on at once, so the textures passed from one to the next are
             // counted as well.
             profile->bloom = {.enabled = true, .intensity = 2, .threshold = 0.5f};
             profile->depthOfField = {.enabled = true, .focusDistance = 10};
             profile->radialBlur = {.enabled = true};
             return std::vector{OnCamera<PostProcessLayer>([&](auto& layer) { layer.profile = profile; })->Node()};
         }},
        {"mirror",
         [&] {
             const auto floor = AddSquare(Paint(kBlue, "Mirror/Floor"), {64, 40, 0}, 64);
             // Tilted by 80 degrees, the square lies nearly flat like a floor but still shows its
             // surface to the camera.
             floor->Node()->SetEulerAngles({-80, 0, 0});
             Attach<PlanarReflectionEx>(floor, [](auto& mirror) {
                 mirror.ReflectionTexResolution = 64;
                 mirror.m_matCopyDepth = Resources::Load<Material>("Effects/copy_depth");
             });
             // The mirror renders through a helper camera on an object of its own, which is not in
             // this list. Destroying the floor must therefore remove the helper and its textures
             // too.
             return std::vector{floor->Node()};
         }},
        {"projector shadow",
         [&] {
             std::vector<Ref<SceneObject>> made;
             // Both ways of drawing the casters are alive at the same time, so two projectors must
             // not get in each other's way.
             for (bool useCommandBuffer : {false, true}) {
                 const auto projector = SceneObject::Create()->AddComponent<Projector>();
                 projector->Node()->SetPosition({64, 64, -50});
                 projector->material = Paint({0, 0, 0, 0.5f}, "ProjectorShadow/ShadowReceiver");
                 Attach<ProjectorShadow>(projector, [&](auto& shadow) {
                     shadow.mRenderTexSize = 64;
                     // All bits are set, so each layer casts, the fixture's square included.
                     shadow.mLayerCaster = ~0;
                     shadow.mUseCommandBuf = useCommandBuffer;
                 });
                 made.push_back(projector->Node());
             }
             return made;
         }},
        {"ice",
         [&] {
             const auto surface = AddSquare(Paint(kBlack, "Models/Ice"), {64, 64, -2});
             Attach<InnerIceCamera>(surface, [&](auto& ice) {
                 ice.IceTexResolution = 32;
                 // The effect gets the very material that the surface is drawn with, so what it
                 // writes there is used in the same picture.
                 ice.iceMaterials = {surface->SharedMaterial()};
             });
             return std::vector{surface->Node()};
         }},
        {"model shadows and lights",
         [&] {
             // One model carries all of these components, so they also have to tolerate each
             // other's changes to its materials.
             const auto model = AddSquare<SkinnedMeshRenderer>(Paint(kWhite, "Models/Lit"), {64, 64, -3}, 8);
             Attach<PlanarShadow>(model, [](auto&) {});
             Attach<ShadowPassOnOff>(model, [](auto& pass) { pass.useShadow = true; });
             Attach<LightDirectionScript>(model, [](auto& light) { light.SetSelfLight(5); });
             Attach<Dazazara_LightDir>(model, [](auto&) {});
             Attach<CharacterRenderManager>(model, [](auto&) {});
             Attach<CustomDirectionalLight>(model, [&](auto& light) { light.affectedObjects = {model}; });
             // Read before the splitter is attached, so that the set is keyed by the shader the
             // model wears at this point.
             const auto shader = model->SharedMaterial()->GetShader();
             Attach<MaterialSplitter>(model, [&](auto& splitter) {
                 splitter.shaderSets = {{shader, shader, FindShader(BuiltinShader::kAdditive)}};
             });
             const auto variants = OnCamera<SetCameraShaderVariants>();
             // The shader variants sit on a camera of their own, so that node has to be returned
             // beside the model.
             return std::vector{model->Node(), variants->Node()};
         }},
        {"drop shadows",
         [&] {
             // Sprite and blob are children of this node, so destroying it takes both and no
             // second entry is needed.
             const auto holder = SceneObject::Create();
             const auto sprite = SceneObject::Create("caster", holder)->AddComponent<SpriteRenderer>();
             sprite->sprite = PlainSprite(kWhite, 8, 8);
             Attach<SpriteShadow>(sprite, [](auto&) {});
             Attach<SetGlobalShadowOffset>(sprite, [](auto&) {});
             const auto blob = SceneObject::Create("blob", holder)->AddComponent<ShadowAdapt>();
             blob->transCaster = sprite->Node();
             return std::vector{holder};
         }},
        {"rope",
         [&] {
             const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
             line->Node()->SetPosition({64, 120, 0});
             Attach<LineRendererExtension>(line, [](auto& rope) {
                 // The rope hangs from height 120 down to 25 and so stays within the picture of
                 // 128 rows.
                 rope.LengthInDirection = {0, -95, 0};
                 // Shaking moves the rope in each frame. Its geometry has to be rewritten in the
                 // buffers it already has, or the check of the steady frames fails.
                 rope.UseShaking = true;
                 rope.ShakingSinDirection = {3, 3, 3};
             });
             return std::vector{line->Node()};
         }},
        {"perspective and skew",
         [&] {
             const auto canvas = SceneObject::Create()->AddComponent<Canvas>();
             const auto image = SceneObject::Create("Image", canvas->Node())->AddComponent<RawImage>();
             // One corner is shifted and the rest keep their defaults, which is enough to make the
             // image leave its plain rectangle.
             image->Node()->AddComponent<UIImagePerspective>()->m_DeltaRateUpLeft = 0.5f;
             const auto text = SceneObject::Create("Text", canvas->Node())->AddComponent<UISkewText>();
             text->SetText("斜字");
             text->SetOffset<&UISkewText::offsetLeftTop>({5, 0, 0});
             return std::vector{canvas->Node()};
         }},
    };
    for (const auto& [name, setup] : cases) {
        SCOPED_TRACE(name);
        // Must be at least as long as pools keep unused textures. With a shorter wait, textures
        // that are merely pooled would be counted as left behind.
        constexpr int kFramesToEmptyPool = 40;
        const auto round = [&] {
            const std::vector<Ref<SceneObject>> made = setup();
            // The first frames may create textures, buffers and materials; the total is read after
            // them.
            RunFrames(3);
            const int64_t before = stats.gpuObjectsMade;
            RunFrames(kFramesToEmptyPool);
            // The total of objects made never goes down, so it also reveals an effect that creates
            // and frees something in each frame, which the live count would hide.
            EXPECT_EQ(stats.gpuObjectsMade, before) << "A steady frame makes nothing";
            // The list still holds its references when the live count is read below, so GPU
            // objects must go when their node is destroyed and not when the last reference does.
            for (const Ref<SceneObject>& object : made) DestroyNow(object);
            RunFrames(kFramesToEmptyPool);
            return stats.liveGpuObjects;
        };
        // The result is stored first because the order in which a call's arguments are evaluated
        // is not fixed: two calls of `round` in one comparison could not be told apart as first
        // and second.
        const int afterFirst = round();
        EXPECT_EQ(round(), afterFirst);
    }
}

}  // namespace
}  // namespace Halmora
