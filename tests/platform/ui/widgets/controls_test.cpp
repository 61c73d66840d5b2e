/*
 * Operates buttons, toggles, sliders and drop-downs by simulated taps, drags and keys, and records
 * what they report. The listeners write to local counters, lists or strings, and these are
 * compared at the end, so a missing, repeated or misplaced report fails the test. Changes made
 * from code are mixed in where they have to behave like input, or deliberately not.
 */
#include "platform/json/json.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/drop_down.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"
#include "support/overlay_test.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

using Controls = OverlayTest;

TEST_F(Controls, AButtonClicksOnlyWhileItAcceptsInput) {
    const Node panel = Add("panel", {0, 0, 400, 400});
    const auto button = Add("ok", {0, 0, 100, 100}, panel)->AddComponent<Button>();
    int clicks = 0;
    button->clicked += [&] { ++clicks; };

    // One click comes from the release and the second from the Enter key.
    PressAt({50, 50});
    EXPECT_EQ(button->targetGraphic->Tint(), button->pressedColor);
    ReleaseAt({50, 50});
    EXPECT_EQ(button->targetGraphic->Tint(), Color::White());
    PressKey(Key::Enter);
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap({50, 50});
    // Interactable again in itself, the button is now held back by the group on its parent, so the
    // count stays at 2.
    button->SetInteractable(true);
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, AButtonFromATemplateCallsItsOwnCopy) {
    // The call names its target by object name within the template. In the instance it has to
    // reach the instance's own drop-down, whose options are read before and after the tap.
    const auto window =
        Instantiate(ReadTemplate(ParseJson(R"({"name": "window", "components": {"RectTransform": {}}, "children": [
        {"name": "choice", "components": {"RectTransform": {}, "DropDown": {"options": ["a", "b"]}}},
        {"name": "clear", "components": {"RectTransform": {}, "Image": {},
            "Button": {"clickCalls": [{"target": "choice", "method": "ClearOptions"}]}}}]})"),
                                 "window"),
                    canvas);
    const auto choice = window->GetComponentInChildren<DropDown>();
    EXPECT_THAT(choice->Options(), ElementsAre("a", "b"));
    Tap(window->Get("clear"));
    EXPECT_THAT(choice->Options(), ElementsAre());
}

TEST_F(Controls, AToggleGroupReportsTheOldOneOffBeforeTheNewOneOn) {
    const auto group = canvas->AddComponent<ToggleGroup>();
    std::string heard;
    const auto addTab = [&](std::string name, float x) {
        const auto toggle = Add(name, {x, 0, 100, 100})->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The name is captured by value because the listener outlives this call. It is attached
        // after the toggle joins the group, so joining is not recorded.
        toggle->valueChanged += [&heard, name](bool on) { heard += name + (on ? "+ " : "- "); };
        return toggle;
    };
    const auto a = addTab("a", 0), b = addTab("b", 100);

    a->SetOn(true);
    // Setting the value it already has reports nothing, hence a single "a+".
    a->SetOn(true);
    Tap(b->Node());
    EXPECT_EQ(std::exchange(heard, ""), "a+ a- b+ ");

    // The group does not let its last toggle go off, so b stays on, yet the tap is reported as
    // "b+" once more. Switching a on without notice also turns b off silently. Once switching off
    // is allowed, the tap on a leaves none on.
    Tap(b->Node());
    EXPECT_EQ(group->Current(), b);
    a->SetOnWithoutNotify(true);
    EXPECT_FALSE(b->IsOn());
    group->allowSwitchOff = true;
    Tap(a->Node());
    EXPECT_EQ(heard, "b+ a- ");
}

TEST_F(Controls, ASliderFollowsTheFingerWithoutJumpingUnderIt) {
    const Node rail = Add("rail", {100, 100, 200, 20});
    const auto slider = rail->AddComponent<Slider>();
    slider->fill = RectTransform::Of(Add("fill", {}, rail));
    slider->handle = RectTransform::Of(Add("handle", {-20, 0, 40, 0}, rail));
    slider->SetMaxValue(10);
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->valueChanged += [&](float value) { values.push_back(value); };

    // 104 of 200 along the rail is 5.2, rounded to 5, so the fill is half the rail.
    Tap({204, 110});
    EXPECT_EQ(slider->fill->Size(), Vec2(100, 20));
    // The handle's centre is at 200 and is grabbed 18 to the right of it. That offset is kept: 258
    // - 18 = 240 gives 7. Without it, the press alone would already move the value to 6.
    Drag({218, 110}, {258, 110}, 1);
    // Far beyond the rail's end the value stops at the maximum of 10.
    Drag({240, 110}, {900, 500}, 1);
    slider->direction = Track::Direction::RightToLeft;
    // Counted from the right end at 300 now: 40 of 200 is 2.
    Tap({260, 110});
    // Raising the minimum above the current value moves it to 4 and reports that too.
    slider->SetMinValue(4);
    EXPECT_THAT(values, ElementsAre(5, 7, 10, 2, 4));
}

TEST_F(Controls, ADropDownOpensOverTheScreenAndClosesOnAChoiceOrATapOutside) {
    const Node field = Add("field", {100, 20, 200, 40});
    const auto dropDown = field->AddComponent<DropDown>();
    dropDown->listTemplate = RectTransform::Of(AddListTemplate(field));
    dropDown->caption = Add<Label>("caption", {0, 0, 200, 40}, field)->GetComponent<Label>();
    dropDown->AddOptions({"东", "南", "西"});
    std::vector<int> chosen;
    dropDown->valueChanged += [&](int index) { chosen.push_back(index); };
    // Drawn after the field and covering the place where the list opens, so the list has to come
    // up in front of it to receive the tap.
    Add("later sibling", {0, 60, 600, 600});

    // There is no room below the field, so the three rows stand on top of it.
    Tap(field);
    // Measured from the field's centre: the list starts at its top edge, 20 up, and has three rows
    // of 30. On screen that is y from 60 to 150, so the tap at 75 hits the lowest row, index 2.
    EXPECT_EQ(RectTransform::Of(field->Get("Dropdown List"))->BoundsIn(field), (Rect{-100, 20, 200, 90}));
    Tap({200, 75});
    EXPECT_EQ(dropDown->caption->Text(), "西");

    Tap(field);
    // A tap outside closes the list without a choice, so no second index is recorded, and the list
    // and its blocker are both gone.
    Tap({900, 500});
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_FALSE(field->Find("Dropdown List"));
    EXPECT_FALSE(canvas->Find("Blocker"));
}
