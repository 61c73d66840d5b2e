/*
 * Plays one clip at a time on the player's own object. States keeps a ClipState for each clip,
 * Play binds the chosen one, and Advance moves the playhead, writes the pose and sends the events
 * passed on the way. `current` and `playing` are set and cleared together, so Advance needs to
 * test only one of them.
 */
#include "platform/animation/clip_player.h"

#include "platform/core/clock.h"

namespace Platform {

const std::vector<Ref<ClipState>>& ClipPlayer::States() {
    std::erase_if(clips, [](const Ref<AnimationClip>& clip) { return !clip; });
    states.resize(clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        // A state is kept while its clip stays at the same index, and with it the speed and loop
        // set on it.
        if (states[i] && states[i]->clip == clips[i]) continue;
        states[i] = Make<ClipState>();
        states[i]->clip = clips[i];
        states[i]->loop = clips[i]->loop;
    }
    return states;
}

Ref<ClipState> ClipPlayer::FindState(std::string_view name) {
    for (const Ref<ClipState>& state : States()) {
        if (name.empty() || state->Name() == name) return state;
    }
    return {};
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<ClipState> state = FindState(name);
    if (!state) return false;
    current = state;
    playing = std::make_shared<BoundClip>(Playhead{state->clip}, Node());
    // Backwards play starts at the end; from 0 the first step would go below 0 and stop it.
    if (state->speed < 0) playing->head.time = state->clip->length;
    return true;
}

void ClipPlayer::Stop() {
    current = nullptr;
    playing = nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return current && (name.empty() || current->Name() == name); }

void ClipPlayer::Advance(float seconds) {
    // This copy keeps the bound clip alive when Stop, or a hook run by Apply, clears `playing`.
    const std::shared_ptr<BoundClip> clip = playing;
    if (!clip) return;
    const Ref<SceneObject> object = Node();
    std::vector<ClipEvent> events;
    Playhead& head = clip->head;
    head.loop = current->loop;
    head.Advance(seconds * current->speed, events);
    // Stopping comes before Apply and the events, so that a hook or listener can call Play without
    // having its new clip stopped here. The last pose is still written through the local copy.
    if (!head.loop && (head.time < 0 || Clock::HasReached(head.time, head.Length()))) Stop();
    clip->Apply();
    SendClipEvents(object, events);
}

void ClipPlayer::OnEnable() {
    JoinFrames(*this);
    if (playOnEnable) Play();
}

void ClipPlayer::DropReferences() {
    Stop();
    states.clear();
    Component::DropReferences();
}

}  // namespace Platform
