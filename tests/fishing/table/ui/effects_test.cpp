/*
 * Exercises the behaviours that accompany table effects: keyframe handlers, camera shake, quality
 * switches, a badge that follows a boss, delayed starts, a glint and hooks filled from Lua. Most
 * tests put components on the fixture's one object, let time pass and look at the scene, or read
 * the events that Hear collected. Keyframe handlers are called through the class's reflected
 * method names, and the quality switches act on a stored number once an event tells them to look.
 */
#include "fishing/shell/hotupdate/interpreter/interpreter_domain.h"
#include "fishing/shell/utils.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/effects/animation_events.h"
#include "fishing/table/effects/boss_follower.h"
#include "fishing/table/effects/effect_behaviours.h"
#include "fishing/table/effects/keyframe_hooks.h"
#include "fishing/table/effects/quality_switches.h"
#include "kit_test.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/core/class.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

struct Effects : KitTest {
    // Looks the handler up in the component's reflected class and calls the first match, so a
    // handler that is renamed or no longer registered makes the test fail.
    static void CallByName(const Ref<Component>& component, std::string_view method, Args args = {}) {
        At(component->GetClass().FindMethods(method), 0)->Call(component, args);
    }

    // The name shows up in expectations: Hear prints a scene object by its name, which is the
    // "boss" that ends the first case below.
    Node object = SceneObject::Create("boss");
};

TEST_F(Effects, KeyframesReachTheRulesByTheirHandlersNames) {
    Hear({Events::AUDIO_PLAY_EFFECT, Events::EVT_SHAKE_SCREEN, Events::EVT_BOSS_YEAR_CATTLE_RUN, "flip_play_over",
          "lucky_card_flip_to_back"});
    const auto boss = object->AddComponent<AnimationEvents>();
    const auto card = object->AddComponent<AnimationEvent>();
    // The index and the animation name come back in the card's events: "flip" becomes
    // flip_play_over, and 3 is the argument of lucky_card_flip_to_back.
    card->cardIndex = 3;
    card->playAnimator("flip");

    // The numbers in a handler's name and in its sound need not agree, as with Boss_1525_Move and
    // boss_1506_move_1. An empty list means that none of the events listened for may arrive.
    const std::tuple<Ref<Component>, const char*, Texts> cases[] = {
        {boss, "Boss_1525_Move", {"AUDIO_PLAY_EFFECT boss_1506_move_1 True boss", "EVT_SHAKE_SCREEN 0.6 0.03"}},
        {boss, "Boss_1510_shout", {"AUDIO_PLAY_EFFECT boss_1508_scream_1", "EVT_SHAKE_SCREEN 2 0.05"}},
        {boss, "Boss_1525_Run", {"EVT_BOSS_YEAR_CATTLE_RUN 1"}},
        {boss, "Boss_1532_XiuXian", {"AUDIO_PLAY_EFFECT boss_1532_xiuxian"}},
        {boss, "Boss_1532_XiuXian2", {}},
        {card, "onAnimationPlayOver", {"flip_play_over"}},
        {card, "flipToBackOver", {"lucky_card_flip_to_back 3"}}};
    for (const auto& [component, method, expected] : cases) {
        CallByName(component, method);
        EXPECT_EQ(TakeHeard(), expected) << method;
    }

    // This scream sounds only about every other time. For 1000 even chances the standard deviation
    // is about 16, so a tolerance of 100 leaves ample room for luck.
    for (int call = 0; call < 1000; ++call) boss->Boss_1505_Scream();
    EXPECT_NEAR(static_cast<double>(heard.size()), 500, 100);
}

TEST_F(Effects, AShakeJoltsTheTableAndBringsItBack) {
    // The component gets no reference to this node, so the node's name is what ties it to the
    // shake.
    const Node root = SceneObject::Create("Root3D");
    CallByName(object->AddComponent<AnimationEvents>(), "Boss_1506_Shake1", {2});
    float farthest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        // The shake advances only when the action manager is updated, which this test does itself
        // after the frames.
        GActionManager::Update();
        farthest = std::max(farthest, root->LocalPosition().x);
    }
    EXPECT_NEAR(farthest, 0.05, 0.001);
    EXPECT_LT(glm::length(root->LocalPosition()), 1e-5f);
}

TEST_F(Effects, FollowTheStoredQualityLevel) {
    const auto levels = object->AddComponent<EffectLevelController>();
    levels->effectLevel_2 = SceneObject::Create("sparks");
    levels->effectLevel_3 = SceneObject::Create("glow");
    const auto materials = object->AddComponent<MaterialLevelController>();
    const Ref<Material> low = Make<Material>(), middle = Make<Material>(), high = Make<Material>();
    const Ref<Material> eyes = Make<Material>();
    materials->renderer = object->AddComponent<SkinnedMeshRenderer>();
    materials->renderer->SetSharedMaterials({high, eyes});
    materials->materials_low = {low};
    materials->materials_middle = {middle};
    // The renderer has two slots, while this list has three entries and the lower levels have one.
    // A switch must fill only slots that exist and leave the eyes alone where the list is too
    // short.
    materials->materials_high = {high, eyes, eyes};

    const auto expect = [&](bool second, bool third, const Ref<Material>& skin) {
        EXPECT_EQ(levels->effectLevel_2->IsActiveSelf(), second);
        EXPECT_EQ(levels->effectLevel_3->IsActiveSelf(), third);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_TRUE((materials->renderer->SharedMaterials() == std::vector{skin, eyes}));
    };
    RunFrames();
    // Nothing has been stored by this test yet, and the result is the middle level: second effect
    // on, third off.
    expect(true, false, middle);
    // Level 5 is out of range and is treated like 0, the lowest.
    for (const auto& [level, shows, skin] : {std::tuple{2, true, high}, {0, false, low}, {5, false, low}}) {
        SCOPED_TRACE(level);
        Utils::SetInt("quality_level", level);
        // Storing the number changes nothing by itself; the event makes both controllers read it,
        // and the check follows without a frame in between.
        EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY);
        expect(shows, shows, skin);
    }
}

TEST_F(Effects, ABossFollowerStaysClearOfTheEdgesExceptWhileEntering) {
    const auto flat = SceneObject::Create("flat")->AddComponent<Camera>();
    const auto deep = SceneObject::Create("deep")->AddComponent<Camera>();
    flat->orthographic = true;
    object->SetPosition(deep->ViewportToWorldPoint({0.95f, 0.5f, 30}));
    const Node badge = SceneObject::Create("badge");
    const auto follower = badge->AddComponent<BossOnePlusOneTowardCamera>();
    follower->Init(flat, deep, object, 2, true, 0.2f);

    // The first pass runs before SetBossEnter(false), so the badge sits at the boss's own 0.95; in
    // the second it is held back at 0.823. The height is 0.5 + 0.2 = 0.7 both times.
    for (const float x : {0.95f, 0.823f}) {
        RunSeconds(1);
        EXPECT_LT(glm::distance(flat->WorldToViewportPoint(badge->Position()), Vec3(x, 0.7f, 10)), 0.001f);
        follower->SetBossEnter(false);
    }
    EXPECT_FLOAT_EQ(badge->LocalScale().x, 2.7776f);
}

TEST_F(Effects, ADelayedEffectWaitsEachTimeAndNeverStartsOnceDisabled) {
    const Node child = SceneObject::Create("child", object);
    // Attach sets the delay before the creation hook runs, so the hook already sees one second.
    const auto delay = Attach<EffectDelay>(object, [](EffectDelay& effect) { effect.delayTime = 1; });
    const auto particles = object->AddComponent<ParticleSystem>();
    RunSeconds(0.9);
    EXPECT_FALSE(child->IsActiveSelf() || particles->ParticleCount() > 0);
    RunSeconds(0.5);
    EXPECT_TRUE(child->IsActiveSelf() && particles->ParticleCount() > 0);

    // Enabling starts a new wait and the last disabling has to cancel it, or the child would
    // appear during the two seconds below.
    for (const bool enabled : {false, true, false}) delay->SetEnabled(enabled);
    RunSeconds(2);
    EXPECT_FALSE(child->IsActiveSelf());

    // This component switches off its own object for about a second, so its wait must go on while
    // the object is inactive.
    object->AddComponent<Delay>();
    RunSeconds(0.9);
    EXPECT_FALSE(object->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(object->IsActiveSelf());
}

TEST_F(Effects, AGlintSweepsRestsAndSweepsAgain) {
    const Node icon = Add("icon", {0, 0, 100, 100});
    icon->AddComponent<ImageGlow>();
    // The samples fit a cycle of two seconds: the offset passes 0 half a second in, reaches -0.5
    // after one second and rests there for another. The fifth sample, at 2.45 seconds, is halfway
    // through the next sweep.
    for (const float offset : {0.f, -0.5f, -0.5f, -0.5f, 0.f}) {
        RunSeconds(0.49);
        EXPECT_NEAR(icon->GetComponent<Image>()->GetMaterial()->GetVector("_GlowUV").x, offset, 0.07);
    }
}

TEST_F(Effects, InterpretedRulesFillTheHookSlotsAndSetUpAFollower) {
    const auto hooks = object->AddComponent<AnimationCallback>();
    const auto follower = object->AddComponent<BossOnePlusOneTowardCamera>();
    const auto domain = Make<InterpreterDomain>();
    HotUpdateRegister::Register(domain);
    domain->Lua()->SetGlobal("boss", object);
    domain->Lua()->DoString(R"lua(
        local hooks = boss:GetComponent(AnimationCallback)
        hooks:SetCallback2(Domain:Convert("AnimationCallback.Callback", function() landed = (landed or 0) + 1 end))
        local item = BossOnePlusOneItem()
        item.offset = 0.3
        boss:GetComponent(BossOnePlusOneTowardCamera):SetOffset(item.offset)
    )lua");
    // The first slot was left empty, and calling it must do nothing; only the second raises the
    // Lua counter, from nil to 1.
    hooks->OnAnimationCallback1();
    hooks->OnAnimationCallback2();
    EXPECT_EQ(At(domain->Lua()->DoString("return landed"), 0), Value(1));
    EXPECT_FLOAT_EQ(follower->_offset, 0.3f);
    DestroyNow(domain);
}

}  // namespace
