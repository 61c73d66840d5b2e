/*
 * Passes UI and physics notices on to delegates that other code can set or replace at run time.
 * Each handler makes a single call to CallIfSet with its own delegate and the notice it was given.
 * The handlers keep nothing between calls and do not depend on one another, so they may come in
 * any order. A notice whose delegate is empty is dropped without a trace.
 */
#pragma once

#include "net/vocabulary.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/events/handlers.h"

namespace Halmora {

using PointerNotice = const Ref<Platform::PointerEvent>&;

/// Calls the callback if it is set. A copy is called, so it may replace itself.
template <class Argument>
void CallIfSet(Delegate<void(Argument)> callback, std::type_identity_t<Argument> argument) {
    // The argument type is deduced from the delegate alone, as type_identity_t takes the second
    // parameter out of deduction. For a 2D contact it is `const Platform::Collision2D&`; deducing
    // from `hit` as well would give `Platform::Collision2D`, and the two would clash.
    if (callback) callback(argument);
}

/// Forwards its object's pointer, drag, submit and contact notices to callbacks that the fishing rules set.
class BehaviourEvent : public Platform::Component,
                       public Platform::BeginDragHandler,
                       public Platform::EndDragHandler,
                       public Platform::DragHandler,
                       public Platform::PointerDownHandler,
                       public Platform::PointerUpHandler,
                       public Platform::PointerExitHandler,
                       public Platform::PointerClickHandler,
                       public Platform::SubmitHandler,
                       public Platform::ContactHandler2D,
                       public Platform::ContactHandler {
public:
    void OnBeginDrag(PointerNotice event) override { CallIfSet(OnBeginDragCallback, event); }
    void OnEndDrag(PointerNotice event) override { CallIfSet(OnEndDragCallback, event); }
    // The interface is implemented whether or not a callback is set, so an empty OnDragCallback
    // does not hand the drag on to another object.
    void OnDrag(PointerNotice event) override { CallIfSet(OnDragCallback, event); }
    void OnPointerDown(PointerNotice event) override { CallIfSet(OnPointerDownCallback, event); }
    void OnPointerUp(PointerNotice event) override { CallIfSet(OnPointerUpCallback, event); }
    // Exit is forwarded but enter is not, so a callback cannot learn from this class that the
    // pointer has come in.
    void OnPointerExit(PointerNotice event) override { CallIfSet(OnPointerExitCallback, event); }
    void OnPointerClick(PointerNotice event) override { CallIfSet(OnPointerClickCallback, event); }
    // Submit brings a plain UiEvent and not a pointer event, which is why it does not use
    // PointerNotice.
    void OnSubmit(const Ref<Platform::UiEvent>& event) override { CallIfSet(OnSubmitCallback, event); }
    // Here and in the three handlers below, only the beginning of a contact is forwarded; the
    // callbacks are not told when it ends.
    void OnContactBegin2D(const Platform::Collision2D& hit) override { CallIfSet(CollisionEnter2DCallback, hit); }
    void OnTriggerBegin2D(const Ref<Platform::Collider2D>& other) override { CallIfSet(TriggerEnter2DCallback, other); }
    void OnContactBegin(const Platform::Collision& hit) override { CallIfSet(CollisionEnterCallback, hit); }
    void OnTriggerBegin(const Ref<Platform::Collider>& other) override { CallIfSet(TriggerEnterCallback, other); }

    Delegate<void(PointerNotice)> OnBeginDragCallback;
    Delegate<void(PointerNotice)> OnEndDragCallback;
    Delegate<void(PointerNotice)> OnDragCallback;
    Delegate<void(PointerNotice)> OnPointerDownCallback;
    Delegate<void(PointerNotice)> OnPointerUpCallback;
    Delegate<void(PointerNotice)> OnPointerExitCallback;
    Delegate<void(PointerNotice)> OnPointerClickCallback;
    Delegate<void(const Ref<Platform::UiEvent>&)> OnSubmitCallback;
    // The 2D and 3D callbacks differ in their argument types, so a delegate made for one does not
    // fit the other.
    Delegate<void(const Platform::Collision2D&)> CollisionEnter2DCallback;
    Delegate<void(const Ref<Platform::Collider2D>&)> TriggerEnter2DCallback;
    Delegate<void(const Platform::Collision&)> CollisionEnterCallback;
    Delegate<void(const Ref<Platform::Collider>&)> TriggerEnterCallback;
};

/// The same for presses alone, so that drags still reach a list above it.
class ButtonListener : public Platform::Component,
                       public Platform::PointerDownHandler,
                       public Platform::PointerUpHandler,
                       public Platform::PointerExitHandler,
                       public Platform::PointerClickHandler {
public:
    void OnPointerDown(PointerNotice event) override { CallIfSet(OnPointDown, event); }
    void OnPointerUp(PointerNotice event) override { CallIfSet(OnPointUp, event); }
    void OnPointerExit(PointerNotice event) override { CallIfSet(OnPointExit, event); }
    // A click is a notice of its own beside down and up, so one press can reach three delegates.
    void OnPointerClick(PointerNotice event) override { CallIfSet(OnPointClick, event); }

    // The names differ from those in BehaviourEvent, such as OnPointerDownCallback, so code that
    // sets callbacks has to know which of the two components it holds.
    Delegate<void(PointerNotice)> OnPointDown;
    Delegate<void(PointerNotice)> OnPointUp;
    Delegate<void(PointerNotice)> OnPointExit;
    Delegate<void(PointerNotice)> OnPointClick;
};

}  // namespace Halmora
