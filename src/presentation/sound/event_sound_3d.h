#pragma once

#include "presentation/sound/event_sound_emitter.h"
#include "presentation/sound/object_pool.h"

namespace EventSound {

/// A pooled emitter that follows an object. Once it has played to its end it raises "AUDIO_RECYCLE_SOUND_3D" with its
/// own object in every frame, until the rules recycle it. One that was stopped is never announced.
class EventSound3D : public EventSoundEmitter, public IRecycleable {
public:
    static constexpr char kFullName[] = "EventSound.EventSound3D";

    /// Follows the object across the screen, and in depth by as much as that changes from now on. An empty handle
    /// changes nothing.
    void AttachObj(const Platform::Ref<Platform::SceneObject>& obj);

    void OnRecycle() override;
    void OnReuse() override;
    void OnUpdate() override;

protected:
    void DropReferences() override;

private:
    Platform::Ref<Platform::SceneObject> attachObj;
    bool active = false;  ///< It is following.
    Platform::Vec3 offsetPos{};
};

}  // namespace EventSound
