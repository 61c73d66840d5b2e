#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Graphic;
class Sprite;

/// The base of the widgets that can be pressed and selected. It shows its state on one graphic.
class Control : public UiComponent,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public SelectHandler,
                public DeselectHandler,
                public MoveHandler {
public:
    enum class Transition { None, Tint, SpriteSwap };

    Transition transition = Transition::Tint;
    Ref<Graphic> targetGraphic;  ///< When empty, the graphic on the control's own object.

    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Sprite> highlightedSprite, pressedSprite, disabledSprite;

    /// Where the arrow keys lead from here.
    Ref<Control> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// It is active and enabled, and neither its own switch nor a canvas group above it forbids input.
    bool AcceptsInput() const;

    void Select();

    void OnPointerEnter(const Ref<PointerEvent>& event) override;
    void OnPointerExit(const Ref<PointerEvent>& event) override;
    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnPointerUp(const Ref<PointerEvent>& event) override;
    void OnSelect(const Ref<UiEvent>& event) override;
    void OnDeselect(const Ref<UiEvent>& event) override;
    void OnMove(const Ref<UiEvent>& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void DescribeWidgets();

    enum class Look { Normal, Highlighted, Pressed, Disabled };

    void SetState(bool& state, bool value);
    Look CurrentLook() const;
    void Show(Look look);

    bool interactable = true;
    bool hovered = false;
    bool held = false;
    bool selectedByKeys = false;
};

}  // namespace Platform
