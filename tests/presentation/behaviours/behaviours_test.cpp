/*
 * Covers small behaviours that react to the frame rate, effects, the screen size, buttons and
 * scripts. The tests mostly build their own objects, let frames run so that the behaviours can
 * start and update, and then read the outcome from the scene, the clock, the log or the rendered
 * pixels. Some of that state is global, such as the measured frame rate, the time scale and the
 * screen size, so a test sets what it depends on.
 */
#include <gtest/gtest.h>

#include "fishing/shell/event_center.h"
#include "fishing/shell/fps.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/core/clock.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/script/lua_state.h"
#include "presentation/behaviours/effect_behaviours.h"
#include "presentation/behaviours/game_quality.h"
#include "presentation/behaviours/motions.h"
#include "presentation/behaviours/rich_dynamic_text.h"
#include "presentation/behaviours/rotate.h"
#include "presentation/widgets/scene_object_list.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/subscribe_buttons.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

template <class T>
Ref<T> Add(const std::string& name = "object", const Ref<SceneObject>& parent = {}) {
    return SceneObject::Create(name, parent)->AddComponent<T>();
}

TEST(FrameRateWatcher, RaisesEveryThresholdThatIsMissed) {
    std::string raised;
    for (const char* name : {"MOBILE_FPS", "MOBILE_FPS_LOW", "MOBILE_FPS_SUPER_LOW"}) {
        Fish::EventCenter::Listen(name,
                                  [&raised, name](Args args) { raised += name + (":" + args[0].ToString()) + " "; });
    }
    Add<GameQuality>();
    RunFrames();
    // A rate below several thresholds raises all of their events, the most severe first: 10 misses
    // three, 20 two and 40 one. Thirty seconds per rate yield exactly one round of reports.
    for (const float fps : {10.f, 20.f, 40.f}) {
        Fish::FPS::fps2 = fps;
        RunSeconds(30);
    }
    EXPECT_EQ(raised,
              "MOBILE_FPS_SUPER_LOW:10 MOBILE_FPS_LOW:10 MOBILE_FPS:10 MOBILE_FPS_LOW:20 MOBILE_FPS:20 MOBILE_FPS:40 ");
}

TEST(EffectBehaviours, MultiplySpeedsSwitchAttachmentsAndHandBackTheClock) {
    const auto control = Add<EffectControl>();
    const auto hand = Add<Animator>("hand", control->Node());
    const auto sparks = Add<ParticleSystem>("sparks", hand->Node());
    const auto bones = control->Node()->AddComponent<BoneAniControl>();
    // Names are separated by "&", and an unknown one is passed over. Hiding a bone switches off
    // what is attached to it, not the bone itself.
    bones->Hide("nowhere&hand");
    control->SetSpeed(2);
    // The speed is a factor on the current one, so two calls make 1 * 2 * 2 = 4. The particles are
    // reached although they were switched off before.
    control->SetSpeed(2);
    EXPECT_EQ(hand->speed, 4);
    EXPECT_EQ(sparks->simulationSpeed, 4);
    EXPECT_TRUE(hand->Node()->IsActiveSelf() && !sparks->Node()->IsActiveSelf());

    const auto slow = Add<ShowSpeedControl>();
    // A single key makes the curve constant, so the time scale is 0.25 at whatever moment it is
    // read. Destroying the component must give the normal scale back.
    slow->scaleCurve.keys = {{0, 0.25f}};
    RunFrames();
    EXPECT_EQ(Clock::TimeScale(), 0.25f);
    DestroyNow(slow);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST(Planes, StretchToCoverTheScreen) {
    // 1136 by 640, a ratio of 1.775, needs no stretching. A wider screen stretches x: 2436 / 1125
    // = 2.165, and 2.165 / 1.775 = 1.22. A narrower one stretches z: 1.775 / 1.333 = 1.331.
    const std::pair<glm::ivec2, Vec3> cases[] = {
        {{2436, 1125}, {1.22f, 1, 1}}, {{1024, 768}, {1, 1, 1.331f}}, {{1136, 640}, {1, 1, 1}}};
    for (const auto& [size, scale] : cases) {
        Screen::Resize(size.x, size.y);
        const auto plane = Add<PlaneScreenAdapter>();
        RunFrames();
        EXPECT_LT(glm::distance(plane->Node()->LocalScale(), scale), 1e-3f) << size.x;
    }
}

TEST(CharacterViewer, WrapsAroundAndShowsOneAtATime) {
    const auto viewer = Add<Rotate>();
    for (const char* name : {"a", "b", "c"}) viewer->characterTemplates.push_back(SceneObject::Create(name));
    RunFrames();
    // The viewer starts at the first character, so going back wraps to the last and going on wraps
    // to the first again. Looking for the "(Clone)" names tells the shown copies from the
    // templates, which are in the scene too.
    viewer->OnPrevButtonClick();
    EXPECT_TRUE(Scene::Find("c(Clone)") && !Scene::Find("a(Clone)"));
    viewer->OnNextButtonClick();
    EXPECT_TRUE(Scene::Find("a(Clone)") && !Scene::Find("c(Clone)"));
}

TEST(SmallWidgets, CutAHealthBarAndReportMissingObjects) {
    const auto slider = AddAt<Slider>(AddRootCanvas()->Node(), {0, 0, 200, 20});
    const auto fill = AddAt<BloodSlider>(AddAt<RectTransform>(slider->Node(), {0, 0, 200, 20})->Node(), {});
    slider->fill = fill->GetRectTransform();
    slider->SetValue(0.25f);
    RunFrames();
    // At a quarter of the value the picture is cut to its left quarter rather than squeezed into
    // the smaller bar.
    EXPECT_EQ(fill->UvRect(), (Rect{0, 0, 0.25f, 1}));

    const Logged logged;
    const auto list = Add<SceneObjectList>();
    list->CacheObjects = {SceneObject::Create("rock"), SceneObject::Create("rock")};
    // The destroyed entry keeps its place in the list, and the search by name has to pass over it
    // to the second rock. It does so without a warning, since only the bad index is logged.
    DestroyNow(list->CacheObjects[0]);
    EXPECT_EQ(list->GetCacheObject("rock"), list->CacheObjects[1]);
    EXPECT_TRUE(list->GetCacheObject(2).IsEmpty());
    EXPECT_EQ(logged.Warnings(), std::vector<std::string>{"Not found cached game object by index: 2"});
}

TEST(SmallWidgets, LetScriptsPressAndSwitchTheSubscriptionButtons) {
    const auto button = AddAt<Button>(AddRootCanvas()->Node(), {0, 0, 100, 40});
    int clicks = 0;
    button->clicked += [&] { ++clicks; };
    const auto item = button->Node()->AddComponent<SubscribeButtonGroupItem>();
    item->type = 3;
    const auto lua = Make<LuaState>();
    lua->SetGlobal("item", item);
    // The click is triggered before the button is disabled. The script's results come back as one
    // array: the type and whether the rectangle is the node's own RectTransform.
    EXPECT_EQ(lua->DoString(R"(item:TriggerButtonClick() item:ButtonEnable(false)
        return item:GetButtonType(), item:GetButtonRect() == item.node:GetComponent(RectTransform))"),
              (Value::Array{3, true}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());
    lua->Close();
}

struct WavyText : PixelTest {
    // Scans the picture row by row from the bottom and returns the row of the first bright pixel,
    // or 64 if there is none. The bound is tested first, so no pixel outside the picture is read.
    int LowestInk() {
        Shoot();
        int pixel = 0;
        while (pixel < 64 * 64 && PixelAt(pixel % 64, pixel / 64).r < 0.5f) ++pixel;
        return pixel / 64;
    }
};

TEST_F(WavyText, LiftsCharactersWithoutAddingUp) {
    AddPixelCamera();
    const auto label = AddAt<RichLabel>(AddRootCanvas()->Node(), {0, 0, 64, 64});
    label->SetText("口");
    label->SetColor(kWhite);
    const int resting = LowestInk();

    const auto wave = Add<RichDynamicText>();
    wave->label = label;
    // Together these settings hold the character at a steady lift of the full amplitude, so the
    // result can be compared exactly.
    wave->offsetScale = 0;
    wave->phase = kPi;
    wave->amplitude = 10;
    // Five frames, to show that each lift starts from the resting place: were they added up, the
    // character would rise by more than 10. Disabling the component has to put it back.
    RunFrames(5);
    EXPECT_EQ(LowestInk(), resting + 10);
    wave->SetEnabled(false);
    EXPECT_EQ(LowestInk(), resting);
}

}  // namespace
}  // namespace Halmora
