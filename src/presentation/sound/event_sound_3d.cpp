/*
 * Moves a pooled sound with its target and announces its end. `AttachObj` turns the following on;
 * `OnUpdate` turns it off once the sound ends or the target is gone or inactive, and then raises
 * the recycle event whenever it finds nothing playing.
 */
#include "presentation/sound/event_sound_3d.h"

#include "fishing/shell/event_center.h"

namespace EventSound {

using namespace Platform;

void EventSound3D::AttachObj(const Ref<SceneObject>& obj) {
    if (!obj) return;
    attachObj = obj;
    active = true;
    // Only depth is made relative: attached at z = 5, a target now at (3, 2, 7) puts the sound at
    // (3, 2, 2).
    offsetPos = {0, 0, obj->Position().z};
}

void EventSound3D::OnUpdate() {
    if (active && attachObj && attachObj->IsActiveInHierarchy()) {
        Node()->SetLocalPosition(attachObj->Position() - offsetPos);
        // When this turns false, the event follows in the next update, not in this one.
        active = IsPlaying();
        return;
    }
    active = false;
    if (!IsPlaying()) Fish::EventCenter::Trigger(Fish::Events::AUDIO_RECYCLE_SOUND_3D, {Node()});
}

void EventSound3D::OnRecycle() {
    Node()->SetActive(false);
    Stop();
}

void EventSound3D::OnReuse() {
    if (!isQuitting && !IsDestroyed()) Node()->SetActive(true);
}

void EventSound3D::DropReferences() {
    attachObj = nullptr;
    EventSoundEmitter::DropReferences();
}

}  // namespace EventSound
