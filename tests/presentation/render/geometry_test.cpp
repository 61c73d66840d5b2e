/*
 * Draws a rope and two distorted canvas graphics and compares pixels, line points and mesh
 * vertices with worked out values. The rope needs frames to follow its object, so its tests move
 * or shake it and let time pass. The graphics are judged by the next picture or the mesh they hand
 * out after a change.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "presentation/render/effect_test.h"
#include "presentation/render/geometry/line_renderer_extension.h"
#include "presentation/render/geometry/ui_distortions.h"

namespace Halmora {
namespace {

class Geometry : public EffectTest {
protected:
    /// It hangs from (64, 120), with 5 between its points.
    Ref<LineRendererExtension> AddRope() {
        line->Node()->SetPosition({64, 120, 0});
        line->startWidth = line->endWidth = 4;
        // The length is set before the rope's creation hooks run. Its 95 over 19 gaps gives the 5,
        // and puts point 19 at 120 - 95 = 25.
        return Attach<LineRendererExtension>(line, [](auto& rope) { rope.LengthInDirection = {0, -95, 0}; });
    }

    /// It covers the pixels from 14 to 113.
    template <class Kind>
    Ref<Kind> AddGraphic() {
        return SceneObject::Create("Graphic", SceneObject::Create()->AddComponent<Canvas>()->Node())
            ->AddComponent<Kind>();
    }

    Ref<LineRenderer> line = SceneObject::Create()->AddComponent<LineRenderer>();
};

TEST_F(Geometry, ARopeTrailsItsObjectWithinItsStretch) {
    AddRope();
    Shoot();
    EXPECT_THAT(PixelAt(64, 30), IsColor(kWhite));
    EXPECT_EQ(line->GetPoint(19), Vec3(64, 25, 0));

    // The first segment is pulled back to 25 along (80, -60), and then closes a fifth of its gap to (0, -5).
    line->Node()->SetPosition({-16, 175, 0});
    RunFrames();
    // Point 1 was at (64, 115), which is (80, -60) from the new place and 100 away. Cut to 25 that
    // is (20, -15), and a fifth of the way to (0, -5) makes it (16, -13).
    EXPECT_LT(glm::distance(line->GetPoint(1), Vec3(-16 + 16, 175 - 13, 0)), 1e-3f);
    line->Node()->SetPosition({30, 120, 0});
    RunSeconds(4);
    Shoot();
    EXPECT_THAT(PixelAt(30, 30), IsColor(kWhite));
    EXPECT_THAT(PixelAt(64, 30), IsColor(kBlack));
}

TEST_F(Geometry, ARopeShakesMostAtItsEnd) {
    const auto rope = AddRope();
    rope->UseShaking = true;
    rope->ShakingSinDirection = rope->ShakingRandomRange = {3, 3, 3};
    for (ShakeType type : {ShakeType::Sin, ShakeType::Random}) {
        rope->ShakingType = type;
        RunSeconds(2);
        EXPECT_LT(glm::distance(line->GetPoint(1), Vec3(64, 115, 0)), 0.3f);
        EXPECT_GT(glm::distance(line->GetPoint(19), Vec3(64, 25, 0)), 0.3f);
    }
    EXPECT_EQ(rope->ShakingSpeed, 0.001f);
}

TEST_F(Geometry, PerspectiveMovesOneCornerAndKeepsTheImagesPartOfItsTexture) {
    const auto image = AddGraphic<RawImage>();
    image->SetUvRect({0, 0.5f, 1, 0.25f});
    const auto perspective = image->Node()->AddComponent<UIImagePerspective>();
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 100 * 100);
    perspective->SetRate<&UIImagePerspective::m_DeltaRateUpLeft>(0.8f);
    Shoot();
    // The corner moves by a fifth of the 100 pixel side, which cuts off a triangle of 100 * 20 / 2
    // = 1000 pixels.
    EXPECT_NEAR(CountPixels(kWhite), 9000, 20);
    EXPECT_THAT(PixelAt(16, 100), IsColor(kBlack));
    ASSERT_EQ(image->GetMesh().VertexCount(), 32);
    // 0.625 is the middle of the image's part of the texture, which runs from 0.5 to 0.75.
    EXPECT_EQ(image->GetMesh().Vertices()[17].uv, Vec2(1, 0.625f));

    MeshBuilder sliced = image->GetMesh();
    perspective->m_SplitCount = 2;
    // A mesh that is already split is not split again, even with another m_SplitCount.
    perspective->ModifyMesh(sliced);
    EXPECT_EQ(sliced.VertexCount(), 32);
}

TEST_F(Geometry, SkewGoesByTheIndexInTheWholeText) {
    const auto text = AddGraphic<UISkewText>();
    text->SetText("HH");
    Shoot();
    const MeshBuilder plain = text->GetMesh();
    text->SetOffset<&UISkewText::offsetLeftButtom>({1, 0, 0});
    text->SetOffset<&UISkewText::offsetLeftTop>({2, 0, 0});
    text->SetOffset<&UISkewText::offsetRightTop>({3, 0, 0});
    text->SetOffset<&UISkewText::offsetRightButtom>({4, 0, 0});
    ASSERT_EQ(text->GetMesh().VertexCount(), 8);
    // The first three vertices each take their own offset, and from index 3 on offsetRightButtom
    // holds, so the second letter moves as a whole by 4.
    for (int i = 0; float shift : {1, 2, 3, 4, 4, 4, 4, 4}) {
        EXPECT_NEAR(text->GetMesh().Vertices()[i].position.x - plain.Vertices()[i].position.x, shift, 1e-4f);
        ++i;
    }
}

}  // namespace
}  // namespace Halmora
