/*
 * Describes the widgets by name, so that their members can be reached through a class description
 * as well as from C++. One function lists each class with its base, fields, properties and
 * methods, and a static object at the end hands that function over while the program starts. The
 * names are plain strings: renaming a C++ member does not change them, and changing one here cuts
 * off whatever still uses the old name, such as a BoundCall.
 */
#include "platform/core/describe.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/drop_down.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/scrollbar.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"

namespace Platform {

void DescribeWidgets() {
    using Transition = Control::Transition;
    // Each value stands beside its name, so the order of the C++ enum does not matter, but a new
    // value has no name until it is added here.
    DescribeEnum<Transition>(
        "ControlTransition",
        {{"None", Transition::None}, {"Tint", Transition::Tint}, {"SpriteSwap", Transition::SpriteSwap}});
    // Button, Toggle, Track, DropDown and InputField name this as their base and do not list its
    // members again. Only interactable comes with a setter; for the other fields just the member
    // is given, so one that comes to need a reaction to a change needs a setter here as well.
    Describe<Control, UiComponent>("Control")
        .Field("interactable", &Control::interactable, &Control::SetInteractable)
        .Field("transition", &Control::transition)
        .Field("targetGraphic", &Control::targetGraphic)
        .Field("normalColor", &Control::normalColor)
        .Field("highlightedColor", &Control::highlightedColor)
        .Field("pressedColor", &Control::pressedColor)
        .Field("disabledColor", &Control::disabledColor)
        .Field("highlightedSprite", &Control::highlightedSprite)
        .Field("pressedSprite", &Control::pressedSprite)
        .Field("disabledSprite", &Control::disabledSprite)
        .Field("selectOnUp", &Control::selectOnUp)
        .Field("selectOnDown", &Control::selectOnDown)
        .Field("selectOnLeft", &Control::selectOnLeft)
        .Field("selectOnRight", &Control::selectOnRight)
        .Method("Select", &Control::Select);

    // A plain value without a base. Its method is a name that is looked up at each call, so a
    // misspelt one shows only then.
    Describe<BoundCall>("BoundCall").Field("target", &BoundCall::target).Field("method", &BoundCall::method);
    Describe<Button, Control>("Button").Field("clickCalls", &Button::clickCalls).State("clicked", &Button::clicked);

    // Both isOn and group are given with their setters, while checkMark is a bare member.
    // SetOnWithoutNotify is listed as well, so that the state has a second way in by name.
    Describe<Toggle, Control>("Toggle")
        .Field("isOn", &Toggle::isOn, &Toggle::SetOn)
        .Field("group", &Toggle::group, &Toggle::SetGroup)
        .Field("checkMark", &Toggle::checkMark)
        .State("valueChanged", &Toggle::valueChanged)
        .Method("SetOnWithoutNotify", &Toggle::SetOnWithoutNotify);
    // Based on Component and not on UiComponent, so a group needs no rectangle. The current toggle
    // has a getter alone and cannot be assigned by name.
    Describe<ToggleGroup, Component>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Property("current", &ToggleGroup::Current)
        .Method("SwitchAllOff", &ToggleGroup::SwitchAllOff, {true});

    using Direction = Track::Direction;
    // The type is registered under a longer name than the nested enum has, which tells whose
    // direction it is.
    DescribeEnum<Direction>("TrackDirection", {{"LeftToRight", Direction::LeftToRight},
                                               {"RightToLeft", Direction::RightToLeft},
                                               {"BottomToTop", Direction::BottomToTop},
                                               {"TopToBottom", Direction::TopToBottom}});
    // Holds what Slider and Scrollbar have in common; a member added here reaches both through
    // their base.
    Describe<Track, Control>("Track")
        .Field("value", &Track::value, &Track::SetValue)
        .Field("direction", &Track::direction)
        .Field("handle", &Track::handle)
        .State("valueChanged", &Track::valueChanged)
        .Method("SetValueWithoutNotify", &Track::SetValueWithoutNotify);
    // The normalized value is a pair of functions and not a member, hence a property. The two
    // limits have setters, but wholeNumbers is a bare member.
    Describe<Slider, Track>("Slider")
        .Field("fill", &Slider::fill)
        .Field("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Field("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
    Describe<Scrollbar, Track>("Scrollbar").Field("size", &Scrollbar::size, &Scrollbar::SetSize);

    using Movement = ScrollView::Movement;
    DescribeEnum<Movement>(
        "ScrollMovement",
        {{"Unrestricted", Movement::Unrestricted}, {"Elastic", Movement::Elastic}, {"Clamped", Movement::Clamped}});
    // Based on UiComponent and not on Control, so it has none of the colours, sprites and
    // neighbours described above. The drag handlers are listed as methods, which lets them be
    // called by name too, so their names matter beyond C++.
    Describe<ScrollView, UiComponent>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("wheelStep", &ScrollView::wheelStep)
        .State("velocity", &ScrollView::velocity)
        .State("valueChanged", &ScrollView::valueChanged)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition)
        .Property("horizontalPosition", &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition)
        .Property("verticalPosition", &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition)
        .Method("StopMovement", &ScrollView::StopMovement)
        .Method("OnBeginDrag", &ScrollView::OnBeginDrag)
        .Method("OnDrag", &ScrollView::OnDrag)
        .Method("OnEndDrag", &ScrollView::OnEndDrag);

    // Options and value are given with their setters. SetValueWithoutNotify is a way to choose by
    // name that does not go through SetValue's entry.
    Describe<DropDown, Control>("DropDown")
        .Field("listTemplate", &DropDown::listTemplate)
        .Field("caption", &DropDown::caption)
        .Field("options", &DropDown::options, &DropDown::SetOptions)
        .Field("value", &DropDown::value, &DropDown::SetValue)
        .State("valueChanged", &DropDown::valueChanged)
        .Method("AddOptions", &DropDown::AddOptions)
        .Method("ClearOptions", &DropDown::ClearOptions)
        .Method("SetValueWithoutNotify", &DropDown::SetValueWithoutNotify)
        .Method("Show", &DropDown::Show)
        .Method("Hide", &DropDown::Hide);

    using Content = InputField::Content;
    DescribeEnum<Content>("InputContent", {{"Any", Content::Any},
                                           {"Integer", Content::Integer},
                                           {"Decimal", Content::Decimal},
                                           {"Alphanumeric", Content::Alphanumeric},
                                           {"Password", Content::Password}});
    // The text is read and written through functions, not as a member. As isFocused has only a
    // getter, the focus is changed by name with Focus and Unfocus.
    Describe<InputField, Control>("InputField")
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("content", &InputField::content)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("multiLine", &InputField::multiLine)
        .Field("readOnly", &InputField::readOnly)
        .AuthoredProperty("text", &InputField::Text, &InputField::SetText)
        .State("valueChanged", &InputField::valueChanged)
        .State("editEnded", &InputField::editEnded)
        .Property("isFocused", &InputField::IsFocused)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Method("Focus", &InputField::Focus)
        .Method("Unfocus", &InputField::Unfocus);
}

// Constructed during static initialization, whose order between files is not fixed, so the
// function should not count on the statics of other files. Nothing here refers to the constant
// again; from a static library, a linker takes this object file only if something else needs it.
static const Bindings kBindings(DescribeWidgets);

}  // namespace Platform
