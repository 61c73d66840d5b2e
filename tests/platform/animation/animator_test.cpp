/*
 * Tests the animation system from single curves up to whole controllers. Controllers and clips are
 * written as JSON, read into an Animator on a small staged object, and moved on either by running
 * frames or by Advance with an exact step. The resulting poses, parameters and event calls are
 * compared with values worked out from the keys. Later tests cover layers, clip events, rejected
 * controllers and the simpler ClipPlayer.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip_player.h"
#include "platform/core/describe.h"
#include "platform/render/sprite_renderer.h"
#include "stage.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Receives the clip events through the methods described below and keeps them in order. On
// creation it also notes the current clip, which shows whether the animator was ready by then.
struct Listener : Component {
    void OnCreate() override {
        if (const auto animator = GetComponent<Animator>(); animator && animator->CurrentClip()) {
            clipAtCreation = animator->CurrentClip()->name;
        }
    }

    std::vector<std::string> heard;
    std::string clipAtCreation;
};

// Resets the parameter that led into the state. Otherwise swim would go straight back to roll.
struct ClearsState : StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { animator.SetInteger("state", 0); }
};

// Makes both types known under the names that the JSON uses for components, behaviours and event
// calls.
const Bindings kBindings([] {
    Describe<ClearsState, StateBehaviour>("ClearsState");
    Describe<Listener, Component>("Listener")
        .Method("Plain", [](Listener& self) { self.heard.push_back("plain"); })
        .Method("Float", [](Listener& self, float value) { self.heard.push_back(fmt::format("float {}", value)); })
        .Method("Int", [](Listener& self, int value) { self.heard.push_back(fmt::format("int {}", value)); })
        .Method("Text", [](Listener& self, std::string text) { self.heard.push_back(text); })
        .Method("Asset", [](Listener& self, Ref<TextAsset> asset) { self.heard.push_back(asset->Text()); })
        .Method("Vanish", [](Listener& self) { DestroyNow(self.Node()); });
});

Ref<Animator> Animate(std::string_view controller) {
    const auto animator = Stage(R"({"components": {"Animator": {}, "Listener": {}},
                                    "children": [{"name": "fin", "components": {"SpriteRenderer": {}}}]})")
                              ->GetComponent<Animator>();
    animator->SetController(AnimatorController::Read(ParseJson(controller)));
    return animator;
}

// While swimming, the object moves 8 units in 2 seconds, so 4 a second, and then starts over. Roll
// turns the fin by 450 degrees in one second and returns to swim at its end, as its transition has
// no condition. Hurt holds the height 4 and can be entered from any state, blending in over half a
// second.
constexpr std::string_view kFish = R"({
    "parameters": {"state": 0, "hit": "trigger"},
    "states": [
        {"name": "swim", "transitions": [{"to": "roll", "when": ["state == 2"]}],
         "clip": {"loop": true, "tracks": [{"property": "position", "keys": [[0, 0], [2, [8, 0, 0]]]}]}},
        {"name": "roll", "behaviours": ["ClearsState"], "transitions": [{"to": "swim"}],
         "clip": {"tracks": [{"path": "fin", "property": "rotation", "keys": [[0, 0], [1, 450]]}]}},
        {"name": "hurt", "clip": {"tracks": [{"property": "position", "keys": [[0, [0, 4, 0]], [1, [0, 4, 0]]]}]}}],
    "fromAnyState": [{"to": "hurt", "when": ["hit"], "duration": 0.5}]})";

TEST(AnimationCurve, InterpolatesAndWraps) {
    using enum Interpolation;
    using enum CurveWrap;
    // Smooth at 0.25 gives 4 * (3 * 0.0625 - 2 * 0.015625) = 0.625. The curve is 2 long, so Loop
    // takes 2.5 as 0.5, and PingPong takes 3.75 on its way back as 0.25.
    const struct {
        Interpolation interpolation;
        CurveWrap wrap;
        float time, value;
    } cases[] = {{Linear, Clamp, -1, 0},  {Linear, Clamp, 0.25f, 1},      {Linear, Clamp, 9, 4},
                 {Step, Clamp, 0.99f, 0}, {Smooth, Clamp, 0.25f, 0.625f}, {Smooth, Clamp, 1.5f, 4},
                 {Linear, Loop, 2.5f, 2}, {Linear, PingPong, 3.75f, 1}};
    for (const auto& [interpolation, wrap, time, value] : cases) {
        const AnimationCurve curve{{{0, 0}, {1, 4}, {2, 4}}, interpolation, wrap};
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
}

TEST(Animator, PosesByTheFramesAtItsSpeed) {
    const auto animator = Animate(kFish);
    // Half a second into the second pass, so x is 0.5 * 4 = 2. The normalized time keeps counting
    // passes: 2.5 / 2 = 1.25.
    RunSeconds(2.5);
    EXPECT_THAT(animator->Node()->LocalPosition(), IsAt(2, 0, 0));
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.25, 1e-4);

    animator->speed = 0;
    RunSeconds(1);
    animator->speed = 2;
    // Half a second at double speed adds one second of clip, from 0.5 to 1.5, which puts x at 6.
    RunSeconds(0.5);
    EXPECT_THAT(animator->Node()->LocalPosition(), IsAt(6, 0, 0));
}

TEST(Animator, HoldsWhileDisabledAndBeginsAgainAfterDeactivation) {
    const auto animator = Animate(kFish);
    animator->Play("hurt", 0, 0.5f);
    EXPECT_TRUE(animator->CurrentState().IsName("hurt"));
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    // Playing the state that is already current does not restart it. The time goes on from 0.5 and
    // reaches 1.5 after one second, with nothing added for the disabled second.
    animator->Play("hurt");
    RunSeconds(1);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5, 1e-4);

    animator->Node()->SetActive(false);
    // Deactivating the object, unlike disabling the animator, sends it back to the first state.
    animator->Node()->SetActive(true);
    EXPECT_TRUE(animator->CurrentState().IsName("swim"));
}

TEST(Animator, LeavesAStateOnItsLastPoseAndCarriesTheRestOver) {
    const auto animator = Animate(kFish);
    animator->SetInteger("state", 2);
    // The transition is taken before time passes, so the whole half second goes to roll: 0.5 * 450
    // = 225.
    animator->Advance(0.5f);
    EXPECT_THAT(animator->Node()->Get("fin")->LocalEulerAngles(), IsAt(0, 0, 225));

    // Roll ends after 0.5 of these 0.75 seconds and leaves the fin at 450 degrees, which equals
    // 90. The other 0.25 seconds go to swim and move it to x = 1.
    animator->Advance(0.75f);
    EXPECT_THAT(animator->Node()->Get("fin")->LocalEulerAngles(), IsAt(0, 0, 90));
    EXPECT_THAT(animator->Node()->LocalPosition(), IsAt(1, 0, 0));
    EXPECT_EQ(animator->GetInteger("state"), 0);
}

TEST(Animator, UsesATriggerOnceAndBlends) {
    const auto animator = Animate(kFish);
    animator->SetTrigger("hit");
    // Halfway through the blend, swim stands at x = 1 and hurt at y = 4, so the mix is (0.5, 2).
    animator->Advance(0.25f);
    EXPECT_THAT(animator->Node()->LocalPosition(), IsAt(0.5f, 2, 0));
    animator->Advance(0.5f);
    EXPECT_THAT(animator->Node()->LocalPosition(), IsAt(0, 4, 0));
    // Time in hurt counts from the start of the blend, 0.25 + 0.5. A trigger that was not used up
    // could have started the state again.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.75f);
}

TEST(Animator, WritesDescribedFieldsAndLaysLayersOverEachOther) {
    const auto animator = Animate(R"({
        "states": [{"name": "a", "clip": {"tracks": [
            {"path": "fin", "property": "color", "keys": [[0, "#000000"], [1, "#ff0000"]]},
            {"path": "fin", "property": "SpriteRenderer.flipX", "keys": [[0, false], [0.4, true]]},
            {"path": "fin", "property": "active", "keys": [[0, true], [0.9, false]]},
            {"path": "gone", "property": "scale", "keys": [[0, 2]]},
            {"property": "scale", "keys": [[0, 2]]}]}}],
        "layers": [{"weight": 0.5, "states": [{"name": "b", "clip": {"tracks": [
            {"property": "scale", "keys": [[0, [4, 4]]]}]}}]}]})");
    const auto fin = animator->GetComponentInChildren<SpriteRenderer>();
    // The track for "gone" finds no child and must not disturb the others. The color is halfway to
    // red, and flipX has passed its key at 0.4.
    animator->Advance(0.5f);
    EXPECT_EQ(fin->color, (Color{0.5f, 0, 0, 1}));
    EXPECT_TRUE(fin->flipX);
    // The layer's scale gives two numbers and leaves z at 1. With weight 0.5 it meets the 2 below
    // it halfway: 3, 3 and 1.5.
    EXPECT_THAT(animator->Node()->LocalScale(), IsAt(3, 3, 1.5f));
    animator->Advance(0.5f);
    EXPECT_FALSE(fin->Node()->IsActiveSelf());
}

TEST(AnimationEvents, FireOnceInEachPassWhateverTheStep) {
    // The same 2.5 seconds in one to 125 steps. The last event makes the clip one second long, so
    // they hold two full passes and a half. The events are listed out of order on purpose, and a
    // single large step must still raise them by time.
    for (int steps : {1, 2, 5, 125}) {
        const auto animator = Animate(R"({"states": [{"name": "a", "clip": {"loop": true, "events": [
            {"time": 1, "call": "Text", "argument": "end"}, {"time": 0, "call": "Text", "argument": "start"}]}}]})");
        for (int step = 0; step < steps; ++step) animator->Advance(2.5f / steps);
        EXPECT_THAT(animator->GetComponent<Listener>()->heard, ElementsAre("start", "end", "start", "end", "start"));
    }
}

TEST(AnimationEvents, CarryEachKindOfArgumentAndSurviveTheirObjectsEnd) {
    TestPackage content("Test");
    // Plain gets an argument it does not take, Unheard has no method, and the second Plain shares
    // its time with Vanish.
    content.Write("Assets/note.txt", "note")
        .Write("Assets/show.clip", R"({"events": [
            {"time": 0.1, "call": "Plain", "argument": 1}, {"time": 0.2, "call": "Float", "argument": 0.5},
            {"time": 0.3, "call": "Int", "argument": 7}, {"time": 0.4, "call": "Asset", "argument": "@Assets/note.txt"},
            {"time": 0.5, "call": "Unheard"}, {"time": 0.6, "call": "Vanish"}, {"time": 0.6, "call": "Plain"}]})")
        .Write("Assets/a.animator", R"({"states": [{"name": "a", "clip": "@Assets/show.clip"}]})")
        .Write("Assets/a.template",
               R"({"components": {"Listener": {}, "Animator": {"controller": "@Assets/a.animator"}}})");
    const auto listener =
        Instantiate(content.Open()->LoadAssetSync<SceneObject>("Assets/a.template")->AssetAs<SceneObject>())
            ->GetComponent<Listener>();
    // Listener comes before Animator in the template, yet the animator already has its clip when
    // OnCreate runs.
    EXPECT_EQ(listener->clipAtCreation, "show");

    const Logged logged;
    RunSeconds(1);
    // The list can still be read after Vanish because the reference keeps the component alive. The
    // last Plain is missing since its object is gone.
    EXPECT_THAT(listener->heard, ElementsAre("plain", "float 0.5", "int 7", "note"));
    // A call without a matching method is logged, and the events after it still run.
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("Unheard")));
}

TEST(AnimatorController, RejectsWhatItCannotRun) {
    // Pairs of a faulty state and a word the error must contain, so the message points to the
    // cause. A misspelt key such as "sped" is refused rather than ignored.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"name": "a", "transitions": [{"to": "nowhere"}]})", "nowhere"},
        {R"({"name": "a", "transitions": [{"to": "a", "when": ["ghost"]}]})", "ghost"},
        {R"({"name": "a", "behaviours": ["Animator"]})", "Animator"},
        {R"({"name": "a", "clip": {"tracks": [{"property": "Camera.zoom", "keys": [[0, 1]]}]}})", "Camera.zoom"},
        {R"({"name": "a", "clip": {"tracks": [{"property": "scale", "keys": [[1, 1], [0, 1]]}]}})", "out of order"},
        {R"({"name": "a", "sped": 2})", "sped"}};
    for (const auto& [state, complaint] : cases) {
        // Doubled braces are how fmt writes a single one.
        const Json json = ParseJson(fmt::format(R"({{"states": [{}]}})", state));
        EXPECT_THAT([&] { AnimatorController::Read(json); }, ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

TEST(ClipPlayer, PlaysAtItsStatesSpeedAndStopsOnTheLastPose) {
    const auto player = Make<ClipPlayer>();
    player->clips = {
        AnimationClip::Read(ParseJson(R"({"tracks": [{"property": "scale", "keys": [[0, 0], [2, 4]]}]})"), "grow")};
    SceneObject::Create()->Attach(player);
    player->FindState("grow")->speed = 2;
    // At speed 2 this is one second of the clip, halfway from 0 to 4. Another second would lead to
    // 3, past the end at 2, so the player stops and keeps the scale at 4.
    RunSeconds(0.5);
    EXPECT_THAT(player->Node()->LocalScale(), IsAt(2, 2, 2));
    RunSeconds(1);
    EXPECT_THAT(player->Node()->LocalScale(), IsAt(4, 4, 4));
    EXPECT_FALSE(player->IsPlaying());
    // An unknown name gives false instead of an exception.
    EXPECT_FALSE(player->Play("shrink"));
}

}  // namespace
