/*
 * Runs sound events for the main thread while the mixer's thread plays them. One engine owns the
 * loaded banks, the attachments and the playbacks; handles hold only weak references, so they go
 * stale instead of dangling. Calls on an instance pass through `With`, which takes the mixer's
 * lock, because the mixer advances and frees playbacks on its own thread. Banks and attachments
 * are left to the main thread and have no lock.
 */
#include "platform/audio/sound_events.h"

#include "platform/audio/event_playback.h"
#include "platform/audio/mixdown.h"
#include "platform/core/lasting.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

struct LoadedBank {
    int loads = 0;
    std::shared_ptr<const SoundBank> content;
    std::vector<std::shared_ptr<LoadedEvent>> events;
};

struct Attachment {
    EventInstance instance;
    Ref<SceneObject> object;
};

struct Engine final : Mixdown::Part {
    // The members are ready before this body runs, so the mixer's thread may call `Advance` as
    // soon as the engine has joined.
    Engine() {
        Mixdown::Join(*this);
        FrameLoop::On(FramePhase::Layout) += &SoundEvents::Update;
    }

    bool Advance(float seconds) override {
        // Freeing waits until the loop is over, since it erases from the list that the loop walks.
        for (const auto& playback : playbacks) playback->Advance(seconds);
        FreeReleased();
        return true;
    }

    void FreeReleased() {
        std::erase_if(playbacks,
                      [](const auto& each) { return each->isReleased && each->State() == PlaybackState::Stopped; });
    }

    std::map<std::string, LoadedBank> banks;
    std::vector<Attachment> attachments;
    std::vector<std::shared_ptr<EventPlayback>> playbacks;  ///< Shared with the mixer's thread.
};

Engine& TheEngine() {
    static Lasting<Engine> engine;
    return *engine;
}

/// Works on a playback under the mixer's lock. For a stale handle it gives the result's default.
template <class Work>
auto With(const std::weak_ptr<EventPlayback>& handle, Work work) {
    using Result = std::invoke_result_t<Work, EventPlayback&>;
    // Only a shortcut that spares a stale handle the lock. The mixer's thread may still free the
    // playback before the lock is held, so the check after it decides.
    if (handle.expired()) return Result();
    const auto lock = Mixdown::Lock();
    // Keeps the playback alive while `work` runs, even if `work` takes it off the engine's list.
    // Declared after the lock, it goes first, so a playback that ends here still ends under the
    // lock.
    const auto playback = handle.lock();
    return playback ? work(*playback) : Result();
}

}  // namespace

bool EventInstance::IsValid() const { return !playback.expired(); }

void EventInstance::Start() const {
    LoadedEvent* event = With(playback, [](EventPlayback& self) { return &self.event; });
    if (!event) return;
    // The decoding thread takes the lock too, so it is waited for without it.
    event->BeginLoading();
    // Blocks until the sounds are decoded. The reference points into the future's result, which
    // `UnloadSampleData` can drop only on this same thread.
    const LayerBuffers& buffers = event->buffers.get();
    AudioOutput::EnsureOpen();
    // The handle is looked up afresh, because a released playback may have been freed during the
    // wait. Then nothing starts.
    With(playback, [&](EventPlayback& self) { self.Start(buffers); });
}

void EventInstance::Stop(StopMode mode) const {
    With(playback, [&](EventPlayback& self) { self.Stop(mode); });
}

void EventInstance::Release() const {
    With(playback, [](EventPlayback& self) {
        self.isReleased = true;
        // A stopped playback goes at once, and its handles turn invalid. One that still sounds is
        // freed by `Engine::Advance` after it stops.
        TheEngine().FreeReleased();
    });
}

void EventInstance::SetPaused(bool isPaused) const {
    With(playback, [&](EventPlayback& self) { self.SetPaused(isPaused); });
}

void EventInstance::SetVolume(float volume) const {
    With(playback, [&](EventPlayback& self) { self.volume = volume; });
}

void EventInstance::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) const {
    With(playback,
         [&](EventPlayback& self) { self.SetParameter(self.event.FindParameter(name), value, ignoreSeekSpeed); });
}

void EventInstance::SetParameter(ParameterId id, float value, bool ignoreSeekSpeed) const {
    With(playback, [&](EventPlayback& self) { self.SetParameter(id, value, ignoreSeekSpeed); });
}

float EventInstance::GetParameter(std::string_view name) const {
    return With(playback, [&](EventPlayback& self) { return self.GetParameter(self.event.FindParameter(name)); });
}

PlaybackState EventInstance::GetPlaybackState() const {
    // A stale handle yields a default result, which for the bare enum would be `Playing`. The
    // optional comes back empty instead and is read as `Stopped`.
    return With(playback, [](EventPlayback& self) { return std::optional(self.State()); })
        .value_or(PlaybackState::Stopped);
}

void EventInstance::SetPosition(glm::vec3 position) const {
    With(playback, [&](EventPlayback& self) { self.SetPosition(position); });
}

void EventInstance::AttachTo(const Ref<SceneObject>& object) const {
    // Keeps an instance to one attachment, as two would pull it to two places each frame. With a
    // null object this call therefore only detaches.
    Detach();
    if (!object || !IsValid()) return;
    SetPosition(object->Position());
    TheEngine().attachments.push_back({*this, object});
}

void EventInstance::Detach() const {
    // Handles compare by what they share, not by whether it still lives, so a stale handle finds
    // its entry too.
    std::erase_if(TheEngine().attachments, [this](const Attachment& each) { return each.instance == *this; });
}

bool EventDescription::IsOneshot() const {
    const auto loaded = event.lock();
    // An event without layers counts as a oneshot.
    return loaded && std::ranges::none_of(loaded->definition.layers, &SoundLayer::loop);
}

// The second look cannot fail after the first: events go with their bank, and banks are unloaded
// on this same thread.
bool EventDescription::Is3D() const { return IsValid() && event.lock()->definition.is3D; }

ParameterId EventDescription::FindParameter(std::string_view name) const {
    return IsValid() ? event.lock()->FindParameter(name) : ParameterId();
}

void EventDescription::LoadSampleData() const {
    if (const auto loaded = event.lock()) loaded->BeginLoading();
}

void EventDescription::UnloadSampleData() const {
    if (const auto loaded = event.lock()) loaded->buffers = {};
}

SampleLoadingState EventDescription::GetSampleLoadingState() const {
    using enum SampleLoadingState;
    const auto loaded = event.lock();
    if (!loaded || !loaded->buffers.valid()) return Unloaded;
    // A wait of zero seconds only asks whether decoding is done.
    if (loaded->buffers.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return Loading;
    // An event of three layers is loaded with three buffers. A failed decoding leaves none, so the
    // counts differ.
    return loaded->buffers.get().size() == loaded->definition.layers.size() ? Loaded : Error;
}

EventInstance EventDescription::CreateInstance() const {
    EventInstance instance;
    if (const auto loaded = event.lock()) {
        // Adding may move the list's storage while the mixer's thread walks it, hence the lock.
        // The engine keeps the owning reference, and the caller gets a weak one.
        const auto lock = Mixdown::Lock();
        instance.playback = TheEngine().playbacks.emplace_back(std::make_shared<EventPlayback>(*loaded));
    }
    return instance;
}

void SoundEvents::LoadBank(const std::string& name, ByteSpan file, bool loadSampleData) {
    auto& banks = TheEngine().banks;
    if (!banks.contains(name)) {
        // A broken file throws here, before the bank is listed or counted.
        LoadedBank bank{.content = std::make_shared<SoundBank>(SoundBank::Read(file, name))};
        for (const SoundEvent& event : bank.content->events) {
            // Each event refers to its definition inside the shared content. Moving the bank into
            // the map moves only the pointer to that content, so the references hold.
            bank.events.push_back(std::make_shared<LoadedEvent>(bank.content, event));
        }
        banks.emplace(name, std::move(bank));
    }
    LoadedBank& bank = banks.at(name);
    ++bank.loads;
    if (loadSampleData) std::ranges::for_each(bank.events, &LoadedEvent::BeginLoading);
}

void SoundEvents::UnloadBank(const std::string& name) {
    Engine& engine = TheEngine();
    const auto found = engine.banks.find(name);
    // With two loads, the first call leaves one and returns; the second reaches zero and goes on.
    if (found == engine.banks.end() || --found->second.loads > 0) return;
    {
        const auto lock = Mixdown::Lock();
        // Playbacks refer to events that the bank owns, so they have to go before it does. Their
        // attachments are dropped by the next `Update`.
        std::erase_if(engine.playbacks, [&](const auto& each) { return each->event.bank == found->second.content; });
    }
    engine.banks.erase(found);
}

EventDescription SoundEvents::GetEvent(std::string_view path) {
    for (const auto& [name, bank] : TheEngine().banks) {
        for (const auto& event : bank.events) {
            // When two banks have the same path, the one whose name sorts first wins.
            if (event->definition.path == path) return EventDescription(event);
        }
    }
    return {};
}

void SoundEvents::Update() {
    auto& attachments = TheEngine().attachments;
    // Dropping dead entries first lets the loop below use every object without a check.
    std::erase_if(attachments, [](const Attachment& each) { return !each.object || !each.instance.IsValid(); });
    for (const auto& [instance, object] : attachments) instance.SetPosition(object->Position());
}

}  // namespace Platform
