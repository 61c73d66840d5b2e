/*
 * Checks which clip components honour which masks, and in which space the limits _MinX to _MaxY
 * are given, by counting red pixels and by reading values back from materials and property blocks.
 * The fixture supplies a canvas, a transparent window that the masks are put on, and one shared
 * red material. A mask goes on the window before the clip component, and a mask added later takes
 * effect through an explicit Util update call.
 */
#include "framework/ui/clipping/clips.h"

#include "framework/core/util.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/mask.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace VelKit;
using namespace Testing;

namespace {

Vec4 LimitsIn(const PropertyBlock& block) {
    return {block.GetFloat("_MinX"), block.GetFloat("_MinY"), block.GetFloat("_MaxX"), block.GetFloat("_MaxY")};
}

/// An unseen window, in a canvas whose world units are the screen's pixels.
struct Clips : PixelTest {
    Clips() {
        AddPixelCamera();
        window->SetColor(Color::Clear());
        red->SetMainColor(kRed);
    }

    /// It covers the whole screen.
    Ref<MeshRenderer> AddSheet() {
        const auto object = SceneObject::Create("Sheet", window->Node());
        // The long side is the line x + y = 201 around the node, well past the far corner of a 64
        // by 64 screen, so without a clip the red count is the full 64 * 64.
        object->AddComponent<MeshHolder>()->sharedMesh =
            Make<Mesh>(MeshData{.positions = {{-99, -99, 0}, {-99, 300, 0}, {300, -99, 0}}, .submeshes = {{0, 1, 2}}});
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(red);
        return renderer;
    }

    // The window's rectangle as edges: x from 10 to 10 + 30 and y from 20 to 20 + 10. Both must
    // change together.
    const Vec4 kLimits{10, 20, 40, 30};
    Ref<Canvas> canvas = AddRootCanvas();
    Ref<Image> window = AddAt<Image>(canvas->Node(), {10, 20, 30, 10});
    Ref<Material> red = Material::Builtin(BuiltinShader::kUnlit)->Copy();
};

TEST_F(Clips, AMeshIsCutToAMaskButNotToARectMask) {
    window->Node()->AddComponent<RectMask>();
    const auto sheet = AddSheet()->Node();
    sheet->AddComponent<MeshClip>();
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 64 * 64);

    window->Node()->AddComponent<Mask>();
    // The mask arrived after the clip, so the limits have to be worked out again. The red shared
    // material must keep its unlit shader throughout.
    Util::UpdateClip(sheet);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 30 * 10);
    EXPECT_THAT(PixelAt(10, 20), IsColor(kRed));
    EXPECT_EQ(red->GetShader()->name, BuiltinShader::kUnlit);
}

TEST_F(Clips, ABlockLeavesTheMaterialShared) {
    window->Node()->AddComponent<Mask>();
    const auto sheet = AddSheet();
    // Util hands out one reusable block. A value left in it by someone else must not travel to the
    // sheet's renderer with the limits.
    Util::PropertyBlock().SetFloat("_Stale", 1);
    sheet->Node()->AddComponent<MeshClipWithBlock>();
    Shoot();
    EXPECT_EQ(LimitsIn(sheet->GetPropertyBlock()), kLimits);
    EXPECT_FALSE(sheet->GetPropertyBlock().HasProperty("_Stale"));
    EXPECT_EQ(sheet->SharedMaterial(), red);
}

TEST_F(Clips, AnEffectListsEachMaterialOnceHoweverOftenItUpdates) {
    window->Node()->AddComponent<RectMask>();
    const auto sparks = SceneObject::Create("Sparks", window->Node());
    sparks->AddComponent<ParticleSystem>();
    const auto renderer = sparks->AddComponent<ParticleRenderer>();
    // The effect is hidden before the clip is added, so the search for renderers has to take in
    // inactive nodes as well.
    sparks->SetActive(false);
    const auto clip = window->Node()->AddComponent<EffectClip>();
    Shoot();
    Util::UpdateClip(window->Node());
    EXPECT_EQ(clip->m_materialList.size(), 1u);
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->name, "Builtin/Sprite 2");
    EXPECT_EQ(LimitsIn(*renderer->SharedMaterial()), kLimits);
}

TEST_F(Clips, GraphicsGetTheBaseNodesSpaceAndSkeletonsTheWorlds) {
    window->Node()->AddComponent<RectMask>();
    const auto sheet = AddSheet();
    window->SetMaterial(red->Copy());
    window->Node()->AddComponent<MaskClip>();
    // Graphics are measured from the canvas, whose origin is the middle of the 64 pixel screen.
    // That shifts each limit by 32, giving -22, -12, 8 and -2, while the sheet keeps world limits.
    Util::UpdateMaskClip(window->Node(), canvas->Node());
    EXPECT_EQ(LimitsIn(*sheet->SharedMaterial()), kLimits);
    EXPECT_EQ(LimitsIn(*window->GetMaterial()), kLimits - 32.f);

    const auto skeleton = AddAt<SkeletonGraphic>(window->Node(), {});
    skeleton->SetMaterial(red->Copy());
    skeleton->Node()->AddComponent<SkeletonClip>()->skeletonTarget = skeleton;
    Util::UpdateSkeletonClip(skeleton->Node());
    EXPECT_EQ(LimitsIn(*skeleton->GetMaterial()), kLimits);
}

}  // namespace
