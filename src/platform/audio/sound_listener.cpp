/*
 * Hands its node's position and directions to the mixer as the place where sound is heard.
 */
#include "platform/audio/sound_listener.h"

#include "platform/audio/mixdown.h"
#include "platform/scene/scene_object.h"

namespace Platform {

void SoundListener::OnLateUpdate() {
    const Ref<SceneObject> node = Node();
    Mixdown::PlaceListener(node->Position(), node->Forward(), node->Up());
}

}  // namespace Platform
