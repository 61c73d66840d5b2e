#pragma once

#include <vector>

#include "fishing/table/ui/widgets/pointers.h"

namespace Fish {

/// An overlay that passes its clicks on to everything under the pointer, front first. However many overlays lie there,
/// each object gets the click once, and it does not go on to their parents.
class GuidePostEventCommon : public Component, public Platform::PointerClickHandler {
public:
    void OnPointerClick(Pointer event) override { PassEvent(event); }

protected:
    /// Called when the click, on its way down, comes to the overlay itself.
    virtual void OnOwnTurn() {}

private:
    void PassEvent(Pointer event);
};

/// The same; but one that has a module object also reports the click with that object's name, and goes.
class UIEventPost : public GuidePostEventCommon {
public:
    Ref<SceneObject> _moduleObj;

protected:
    void OnOwnTurn() override;
};

/// An overlay that takes clicks and passes nothing on.
class GuidePostEvent : public Component, public Platform::PointerClickHandler {
public:
    void OnPointerClick(Pointer) override {}
};

/// Reports the press, the release and the leaving of the pointer.
class GuideClickButton : public Component,
                         public Platform::PointerDownHandler,
                         public Platform::PointerUpHandler,
                         public Platform::PointerExitHandler {
public:
    void OnPointerDown(Pointer) override { Raise(downCalls, OnDownHandler); }
    void OnPointerUp(Pointer) override { Raise(upCalls, OnUpHandler); }
    void OnPointerExit(Pointer) override { Raise(exitCalls, OnExitHandler); }

    Chain<> OnDownHandler, OnUpHandler, OnExitHandler;
    /// The template's listeners, which come first.
    std::vector<Platform::BoundCall> downCalls, upCalls, exitCalls;

private:
    static void Raise(std::vector<Platform::BoundCall> calls, const Chain<>& listeners);
};

}  // namespace Fish
