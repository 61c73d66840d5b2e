/*
 * Checks the end and halfway results of actions that move, turn, scale, fade, tint and flash a
 * target. Where timing matters the action manager runs them on stepped frames; elsewhere a helper
 * starts a clone and sets its progress directly, so the expected values can be worked out by hand.
 * Fades and flashes also have to choose the right component or material slot and leave the shared
 * materials as they were.
 */
#include "fishing/table/actions/color_actions.h"
#include "fishing/table/actions/flash_actions.h"
#include "fishing/table/table_test.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"

namespace Testing {
namespace {

class TweenActions : public TableTest {
protected:
    using A = GAction;

    /// Through a clone, which must do the same.
    void Show(const A::Handle& original, float progress, Ease ease = EaseType::Linear) {
        // The easing is put on the clone, so the original keeps its own. Progress goes from 0 to 1
        // and needs no frames.
        const A::Handle action = original->Clone()->Ease(ease);
        action->StartWithTarget(target);
        action->Update(progress);
    }

    Ref<SceneObject> target = SceneObject::Create("target", table.fishRoot);
};

TEST_F(TweenActions, MovesAddUpButMoveToLandsExactly) {
    // The two run side by side and both add their share, so neither may write back a position
    // remembered from its start.
    GActionManager::Run(target, A::MoveBy(1, {10, 0})->Ease(EaseType::BounceOut));
    GActionManager::Run(target, A::MoveBy(2, {0, 5}));
    Pass(3);
    EXPECT_TRUE(Near(target->LocalPosition(), {10, 5, 0}));
    GActionManager::Run(target, A::MoveTo(0.6f, {0.1f, 0.2f, 0.3f})->Ease(EaseType::BackIn));
    Pass(1);
    // Compared exactly, although the 0.6 seconds end between two frames and the easing swings
    // beyond its range.
    EXPECT_EQ(target->LocalPosition(), Vec3(0.1f, 0.2f, 0.3f));

    Show(A::MoveTo(1, {0.1f, 0.2f, 0.3f}), 1, EaseType::SineIn);
    EXPECT_EQ(target->LocalPosition(), Vec3(0.1f, 0.2f, 0.3f));

    table.fishRoot->SetLocalEulerAngles({0, 0, 180});
    // With the flag set the goal isn't in the parent's frame: under a parent turned by 180
    // degrees, (1, 2) becomes the local (-1, -2).
    Show(A::MoveTo(1, {1, 2, 0}, true), 1);
    EXPECT_TRUE(Near(target->LocalPosition(), {-1, -2, 0}));

    Show(A::BezierTo(1, {0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 16}), 0.5f);
    // Halfway the four points weigh 1, 3, 3 and 1 eighths: x = (24 + 8) / 8, y = (24 + 24) / 8, z
    // = 16 / 8.
    EXPECT_TRUE(Near(target->LocalPosition(), {4, 6, 2}));
}

TEST_F(TweenActions, TurnAndScaleFromWhereTheTargetIs) {
    target->SetLocalEulerAngles({0, 0, 350});
    Show(A::RotateTo(1, 10), 0.5f, EaseType::Custom);
    // The turn takes the short way, 20 degrees through 0. The custom easing gives 0.75 at half
    // time, and 350 + 15 is 5.
    EXPECT_TRUE(Near(target->LocalEulerAngles(), {0, 0, 5}));

    target->SetLocalEulerAngles({10, 20, 30});
    Show(A::RotateBy3d(1, 0, 90, 0), 1);
    // The y turn adds to the 20 that was there, while x and z end at 0.
    EXPECT_TRUE(Near(target->LocalEulerAngles(), {0, 110, 0}));

    target->SetLocalScale({1, 3, 1});
    Show(A::ScaleBy(1, 2, 2, 2), 1);
    EXPECT_EQ(target->LocalScale(), Vec3(2, 6, 2));
    EXPECT_EQ(EaseManager::Evaluate(EaseType::QuadOut, 1, 2, kDefaultOvershoot, 0), 0.75f);
    // A duration of zero counts as finished and gives 1, with no division.
    EXPECT_EQ(EaseManager::Evaluate(EaseType::BackIn, 0, 0, kDefaultOvershoot, 0), 1);
}

TEST_F(TweenActions, FadesPickTheComponentThatTheTargetHas) {
    // The target has nothing to colour yet, and the actions must put up with that.
    for (const auto& action : {A::FadeTo(1, 0), A::TintTo(1, 0, 0, 0), A::CanvasGroupAlphaFadeTo(1, 0), A::Flash()}) {
        EXPECT_NO_THROW(Show(action, 1));
    }
    const auto image = target->AddComponent<Image>();
    // Without a CanvasGroup this fades the image, to 0.5. Once there is a group, it takes the fade
    // and the image stays as it is.
    Show(A::CanvasGroupAlphaFadeTo(1, 0), 0.5f);
    const auto group = target->AddComponent<CanvasGroup>();
    Show(A::CanvasGroupAlphaFadeTo(1, 0), 0.25f);
    Show(A::FadeTo(1, 0), 0.5f);
    const auto sprite = target->AddComponent<SpriteRenderer>();
    // The sprite now goes before the image, which keeps its 0.25. The eased fade is three quarters
    // done, so the sprite's alpha is 0.25.
    Show(A::FadeTo(1, 0), 0.5f, EaseType::QuadOut);
    // Tinting ignores the easing and is half done. It also draws alpha towards 1: 0.25 + 0.75 / 2
    // = 0.625.
    Show(A::TintTo(1, 0, 1, 0), 0.5f, EaseType::QuadOut);

    EXPECT_EQ(group->Alpha(), 0.75f);
    EXPECT_EQ(image->Alpha(), 0.25f);
    EXPECT_EQ(sprite->color, (Color{0.5f, 1, 0.5f, 0.625f}));
}

TEST_F(TweenActions, BlendFadesEachMaterialInItsOwnSlotAndSparesTheSharedOnes) {
    const auto shader = Material::Builtin(BuiltinShader::kUi)->GetShader();
    // A row names a shader and, in parallel lists, its parameters, their values and their types.
    // Here _Cut is set as a number and FADE as a keyword.
    table.files.Set("ct_blend_shader", "id\tshaderName\tparamsname\tparamsvalue\ttype\n1\t" + shader->name +
                                           "\t_Cut,FADE,queue\t0.5,0,0\t1,4,6\n");
    Config::Init();
    const auto plain = Make<Material>(), tinted = Make<Material>(), listed = Make<Material>(shader);
    tinted->SetColor("_TintColor", {1, 0, 0, 0.5f});
    listed->SetFloat("_Alpha", 1);
    const auto body = SceneObject::Create("body", target)->AddComponent<MeshRenderer>();
    body->SetSharedMaterials({plain, tinted, listed});
    const auto shadow = target->AddComponent<SpriteRenderer>();

    Show(A::BlendTo(1, 0), 0.5f);
    // The plain material has no property to fade, so its slot stays untouched. The others start
    // from their own alpha: 0.5 is halved to 0.25 and 1 to 0.5.
    EXPECT_TRUE(body->GetPropertyBlock(0).IsEmpty());
    EXPECT_EQ(body->GetPropertyBlock(1).GetColor("_TintColor"), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(body->GetPropertyBlock(2).GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(shadow->color.a, 0.5f);
    // The listed shader's settings go to another material put into the slot, so the one given at
    // the start is unchanged.
    EXPECT_EQ(body->SharedMaterials()[2]->GetFloat("_Cut"), 0.5f);
    EXPECT_TRUE(body->SharedMaterials()[2]->IsKeywordEnabled("FADE"));
    EXPECT_FALSE(listed->IsKeywordEnabled("FADE"));
}

TEST_F(TweenActions, FlashRisesToTheHitLookAndFallsToWhite) {
    const auto material = Make<Material>();
    material->SetColor("_HitColor", {1, 0, 0, 1});
    material->SetColor("_OverlayColor", Color::Black());
    material->SetFloat("_HitMultiple", 4);
    const auto body = target->AddComponent<MeshRenderer>();
    body->SetSharedMaterials({Make<Material>(), material});
    const auto overlay = [&] {
        const PropertyBlock& block = body->GetPropertyBlock(1);
        return std::pair(block.GetColor("_OverlayColor"), block.GetFloat("_OverlayMultiple"));
    };

    // The flash peaks at half time. A quarter in, it is halfway from black to the hit colour, with
    // half the multiple of 4.
    Show(A::Flash(), 0.25f);
    EXPECT_EQ(overlay(), std::pair(Color{0.5f, 0, 0, 1}, 2.f));
    // On the way back the colour goes from the hit colour to white, while the multiple falls
    // again.
    Show(A::Flash(), 0.75f);
    EXPECT_EQ(overlay(), std::pair(Color{1, 0.5f, 0.5f, 1}, 2.f));
    // The curve drops from 1 to 0, so at a quarter it gives 0.75 of the hit colour and 0.75 * 4 =
    // 3.
    Show(Make<GActionFlashWithCurve>(AnimationCurve{{{0, 1}, {1, 0}}}, 1), 0.25f);
    EXPECT_EQ(overlay(), std::pair(Color{0.75f, 0, 0, 1}, 3.f));
    EXPECT_TRUE(body->GetPropertyBlock(0).IsEmpty());
}

}  // namespace
}  // namespace Testing
