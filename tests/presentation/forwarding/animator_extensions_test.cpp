/*
 * Plays the states of a small animator through AnimatorExtensions and checks when the callback
 * given to Play runs, what scripts hear of clip events and how effects come and go. The fixture
 * writes the template and its parts, opens the package and keeps the object's component. The tests
 * start a state and then run frames, because ends, events and loads arrive while frames pass.
 */
#include "presentation/forwarding/animator_extensions.h"

#include "boot/script/game_interface.h"
#include "boot/script/lua_manager.h"
#include "support/hall_package.h"

using namespace Halmora;
using namespace Platform;
using namespace Testing;

namespace {

// The end of open is the one the tests wait for, since it leads on to ExitState. idle loops, and
// glow names two effects in one argument at time 0.
constexpr char kBox[] = R"({"states": [
    {"name": "idle", "clip": {"length": 3, "loop": true}},
    {"name": "open", "transitions": [{"to": "ExitState"}], "clip": {"length": 0.5, "events": [
        {"time": 0.1, "call": "onPlayEffect", "argument": "x"},
        {"time": 0.2, "call": "onAniEndActionSendToLua", "argument": "y"}]}},
    {"name": "glow", "clip": {"events": [{"time": 0, "call": "PlayEffect2", "argument": "spark;dust"}]}},
    {"name": "ExitState", "clip": {"length": 2}}]})";

class AnimationEnds : public HallPackageTest {
protected:
    AnimationEnds() {
        content.Write("Assets/box.animator", kBox)
            .Write("Assets/AssetsMJ/ABRes/Effpref/spark.template", "{}")
            .Write("Assets/AssetsMJ/ABRes/Effpref/dust.template", "{}")
            .Write("Assets/Box.template", R"({"components": {"AnimatorExtensions": {}, "ModelEffect": {},
                                              "Animator": {"controller": "@Assets/box.animator"}}})");
        OpenPackage();
        object = Instantiate(package->LoadAssetSync<SceneObject>("Assets/Box.template")->AssetAs<SceneObject>());
        object->SetName("Box");
        box = object->GetComponent<AnimatorExtensions>();
    }

    Ref<SceneObject> object;
    Ref<AnimatorExtensions> box;
    int ends = 0;
    Callback countEnd = [this] { ++ends; };
};

TEST_F(AnimationEnds, AreReportedOnceAfterAHurriedExitState) {
    box->Play("open", countEnd);
    EXPECT_TRUE(box->CurStateInfoIsState("open"));
    EXPECT_EQ(box->GetCurrentAnimationClipLength(), 0.5f);
    // After 0.5 seconds the clip of open has run out, but its end is not yet told. It follows
    // within three frames, long before ExitState's clip of 2 seconds could pass.
    RunSeconds(0.5);
    EXPECT_EQ(ends, 0);
    RunFrames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(object->GetComponent<Animator>()->IsEnabled());
    RunSeconds(1);
    EXPECT_EQ(ends, 1);

    box->Play("idle", countEnd);
    // Four seconds take idle past its 3 second clip, and the wrap of a loop is no end.
    RunSeconds(4);
    EXPECT_EQ(ends, 1);
    box->Play("open", [&] { DestroyNow(object); });
    RunSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(logged.Errors().empty());
}

TEST_F(AnimationEnds, AreForgottenWhenTheObjectIsHidden) {
    // At 0.2 seconds open is still running, and at 1.0 its end has already been counted, so ends
    // is cleared before hiding.
    for (double seconds : {0.2, 1.0}) {
        box->Play("open", countEnd);
        RunSeconds(seconds);
        ends = 0;
        object->SetActive(false);
        object->SetActive(true);
        RunFrames();
        EXPECT_TRUE(box->CurStateInfoIsState("idle"));
        object->GetComponent<Animator>()->Play("ExitState");
        RunSeconds(1);
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(AnimationEnds, ReachTheScriptsWhichPlayAndMeasureClips) {
    const auto lua = LuaManager::Instance()->lua = Make<LuaState>();
    lua->SetGlobal("box", box);
    // An entry in package.loaded is what require returns without looking for a file, so this stub
    // collects the dispatched events.
    lua->DoString(R"(heard = ""
        package.loaded["Data/GameData"] = {DispatchEvent = function(...) heard = heard .. table.concat({...}, ",") .. ";" end}
        box:Play("open", function() heard = heard .. "end" end))");
    GameInterface::Instance()->Init();
    RunSeconds(1);
    EXPECT_EQ(lua->GetGlobal("heard").ToString(), "Box,Box,x;onAniEndAnimation,Box,y;end");
    EXPECT_EQ(lua->DoString(R"(local length = box.GetStateInfoLength
        return length(box, ""), length(box, "open"), length(box, "shut"), length(box, nil))"),
              (Value::Array{3, 0.5, 0, 0}));
    LuaManager::Instance()->Close();
}

TEST_F(AnimationEnds, LoadEachEffectOnceAndHideItForTheNextState) {
    box->Play("glow");
    // spark is asked for twice, by glow's event and directly, yet two children appear and not
    // three.
    object->GetComponent<ModelEffect>()->PlayEffect("spark");
    RunFrames();
    FinishLoads();
    ASSERT_EQ(object->ChildCount(), 2);
    const auto spark = object->Child(0);

    // Play hides the effects at once, and the event at time 0 shows spark again in the next frame.
    box->Play("glow");
    EXPECT_FALSE(spark->IsActiveSelf());
    RunFrames();
    EXPECT_TRUE(spark->IsActiveSelf());
    object->SetActive(false);
    RunFrames();
    EXPECT_EQ(object->ChildCount(), 0);
}

TEST(AnimatorExtensions, OnlyKeepsTheNameWithoutAnAnimator) {
    const auto lone = SceneObject::Create()->AddComponent<AnimatorExtensions>();
    lone->Play("open");
    RunFrames();
    EXPECT_EQ(lone->CurAnimationName(), "open");
    EXPECT_EQ(lone->GetStateInfoLength(""), 0);
}

}  // namespace
