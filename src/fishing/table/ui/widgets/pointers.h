#pragma once

#include "fishing/shell/events.h"
#include "fishing/vocabulary.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/widgets/button.h"

namespace Fish {

using Pointer = const Ref<Platform::PointerEvent>&;

/// Asks the rules for a tips panel while it is pressed. The show event carries the object's world position and the
/// three fields.
class TipsPointer : public Component, public Platform::PointerDownHandler, public Platform::PointerUpHandler {
public:
    void OnPointerDown(Pointer) override;
    void OnPointerUp(Pointer) override;

    std::string title;
    std::string desc;
    bool autoHide = true;  ///< The release asks for the panel to go.

protected:
    TipsPointer(const char* showEvent, const char* hideEvent) : showEvent(showEvent), hideEvent(hideEvent) {}

private:
    const char* showEvent;
    const char* hideEvent;
};

class CommonTipsPointer : public TipsPointer {
public:
    CommonTipsPointer() : TipsPointer(Events::COMMON_TIPS_SHOW, Events::COMMON_TIPS_HIDE) {}
};

class ActivityTipsPointer : public TipsPointer {
public:
    ActivityTipsPointer() : TipsPointer(Events::ACTIVITY_TIPS_SHOW, Events::ACTIVITY_TIPS_HIDE) {}
};

/// Takes the drags that start on it, so that they never reach a scroll view around it.
class BlockScrollDrag : public Component, public Platform::DragMayBeginHandler, public Platform::DragHandler {
public:
    void OnDragMayBegin(Pointer event) override { event->useDragThreshold = false; }
    void OnDrag(Pointer) override {}
};

/// Destroys its object when the button is clicked.
class UICloseController : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Platform::Button> closeButton;

private:
    void Close();
};

}  // namespace Fish
