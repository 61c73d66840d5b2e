/*
 * Checks message boxes, the shared toast and the touch sparkle with the sample package's own
 * templates. The fixture opens the package, binds the assets and loads the layer that popups are
 * put on; a test that destroys this layer leaves nowhere to open another. Handlers and sounds are
 * noted in `heard`, so their order can be compared along with what is left in the scene.
 */
#include "fishing/shell/global.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/popup/message_box.h"
#include "fishing/table/ui/popup/message_tip.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "fishing/table/ui/widgets/ui_touch_effect.h"
#include "kit_test.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/ui/label.h"

namespace {

using namespace Fish;
using namespace Platform;
using namespace Testing;

/// The sample's own templates, on its own popup layer.
struct Messages : KitTest {
    Messages() {
        // The order is fixed: the assets are bound to a package that is already open, and the
        // layer is loaded through them.
        OpenSamplePackage(Game::FishPackageName);
        InitAssets();
        layer = Asset::LoadTemplate({}, "ui_base", "UIManager");
        RunFrames();
    }

    static std::string TextAt(const Ref<Component>& popup, std::string_view path) {
        return popup->Node()->Get(path)->GetComponent<Label>()->Text();
    }

    Node layer;
};

TEST_F(Messages, RunTheHandlersOfTheButtonThatIsTapped) {
    // OK and cancel run their handler, then report the toggle, play the click sound and announce
    // the destruction. The close button runs neither handler and leaves the toggle unreported.
    const std::pair<const char*, Texts> cases[] = {
        {"anchor/btnOK", {"ok", "toggled true", "AUDIO_PLAY_EFFECT se_click_common", "destroyed"}},
        {"anchor/btnCancel", {"cancel", "toggled true", "AUDIO_PLAY_EFFECT se_click_common", "destroyed"}},
        {"anchor/btnClose", {"AUDIO_PLAY_EFFECT se_click_close_sure", "destroyed"}}};
    Hear({Events::AUDIO_PLAY_EFFECT});

    for (const auto& [button, expected] : cases) {
        SCOPED_TRACE(button);
        const Ref<MessageBox> box = MessageBox::Inst();
        EXPECT_EQ(TakeHeard(), (Texts{"AUDIO_PLAY_EFFECT window_show", "AUDIO_PLAY_EFFECT se_effect_pop"}));
        const Callback ok = Note("ok");
        box->Show(
            ok, Note("cancel"), [&](bool isOn) { heard.push_back(fmt::format("toggled {}", isOn)); }, "Leave?");
        RunFrames();
        // Tapping the toggle adds nothing to `heard` by itself; its state is reported only when OK
        // or cancel is tapped.
        Tap(box->Node()->Get("anchor/tips_dont_prompt_again/Toggle"));
        // The later calls add to what the box already holds: `ok` is given again but runs once,
        // and the empty callbacks erase neither the cancel nor the toggle handler. Only the button
        // texts are replaced.
        box->ShowWithDestroy(ok, {}, "Leave?", Note("destroyed"));
        box->Show({}, {}, "Leave?", "Yes", "No", true);
        EXPECT_EQ(TextAt(box, "anchor/btnOK/TextPro") + TextAt(box, "anchor/btnCancel/TextPro"), "YesNo");

        Tap(box->Node()->Get(button));
        EXPECT_FALSE(box);
        EXPECT_EQ(TakeHeard(), expected);
    }
}

TEST_F(Messages, StackUpIgnoreTheBackKeyAndOutliveAHandlerThatTearsAllDown) {
    const Ref<MessageBox> below = MessageBox::Inst(), above = MessageBox::Inst();
    below->Show(Note("below"), "first");
    // The handler destroys the layer, and with it the box whose button is being handled, so the
    // box must not touch itself after the call returns.
    above->Show([&] { DestroyNow(layer); }, "second");
    PressKey(Key::Back);
    ASSERT_TRUE(below && above);
    EXPECT_EQ(TextAt(MessageBox::Current(), "anchor/tips"), "second");
    // A box shown with just one handler has no cancel button.
    EXPECT_FALSE(above->Node()->Get("anchor/btnCancel")->IsActiveSelf());

    Tap(above->Node()->Get("anchor/btnOK"));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(MessageBox::Inst() || MessageTip::Inst());
}

TEST_F(Messages, ShareOneToastThatEndsAtTheEarliestTime) {
    const Ref<MessageTip> toast = MessageTip::Inst();
    toast->Show("one", 2);
    RunSeconds(1);
    // The second text would last until second 3, but the first deadline at second 2 stays in
    // force. So the toast still shows "two" at 1.9 and is gone at 2.1.
    MessageTip::Inst()->Show("two", 2);
    RunSeconds(0.9);
    EXPECT_EQ(TextAt(toast, "tips"), "two");
    RunSeconds(0.2);
    EXPECT_FALSE(toast);
}

TEST_F(Messages, UseThePortraitToastOnlyAtThePortraitTable) {
    for (const auto& [scene, name] : {std::pair{"lobby", "message_tips"}, {"game", "message_tips_portrait"}}) {
        Global::SetCurrentScene(scene);
        View::SetOrientation(false, true);
        const Node toast = MessageTip::Inst()->Node();
        EXPECT_EQ(toast->Name(), name);
        // The toast is shared while it exists, so it has to go before the next scene can pick its
        // template.
        DestroyNow(toast);
    }
}

TEST_F(Messages, SparkleAtATouchUnlessTheTableTookIt) {
    Hear({Events::EVT_TOUCH_UP});
    const auto bubbles = UIPopup::Load("ui_base", "touch_effect")->GetComponentInChildren<ParticleSystem>();
    RunFrames();
    // The flag holds for one touch: the second tap sparkles although the test never resets it.
    // Both taps still send EVT_TOUCH_UP.
    UITouchEffect::colliderTouched = true;
    Tap(Vec2(100, 100));
    EXPECT_FALSE(bubbles->IsPlaying());

    Tap(Vec2(300, 200));
    EXPECT_GT(bubbles->ParticleCount(), 0);
    EXPECT_LT(glm::distance(ScreenPointOf(bubbles->Node()), Vec2(300, 200)), 0.5f);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
