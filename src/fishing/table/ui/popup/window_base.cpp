/*
 * Gives a window its opening and closing: OnCreate puts CloseWindow on the back key, CloseWindow
 * destroys the object, and OnDestroy takes the entry off again.
 */
#include "fishing/table/ui/popup/window_base.h"

#include "fishing/ports.h"
#include "fishing/shell/event_center.h"
#include "fishing/table/ui/popup/back_key.h"
#include "platform/ui/image.h"

namespace Fish {

using namespace Platform;

void RequestSound(const std::string& name) { EventCenter::Trigger(Events::AUDIO_PLAY_EFFECT, {name}); }

void WindowBase::OnCreate() {
    BackKey::RegisterBackKey({this, &WindowBase::CloseWindow});
    if (const Ref<SceneObject> mask = Node()->Find("mask")) {
        if (const auto image = mask->GetComponent<Image>()) image->SetColor(Color::FromBytes(0, 0, 0, 240));
    }
    if (!anchor) anchor = Node()->Find("anchor");
    FishingPorts::Get().addTouchSortingNode(Node());
    RequestSound("window_show");
}

void WindowBase::CloseWindow() {
    // A second call finds the window destroyed and leaves it at that, though the sound is
    // requested either way.
    if (!IsDestroyed()) Destroy(Node());
    RequestSound("window_hide");
}

void WindowBase::DelBackKey() { BackKey::DelBackKey({this, &WindowBase::CloseWindow}); }

}  // namespace Fish
