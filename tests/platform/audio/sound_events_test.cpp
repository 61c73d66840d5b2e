/*
 * Loads a small bank of events and checks what their instances play, from the start to a fade, a
 * release or the unloading of the bank. The fixture loads the bank before each test, and Start
 * looks an event up by its path and starts a new instance. Tests render the output themselves,
 * 0.11 seconds for each Listen, except the one that waits while the silent sink plays.
 */
#include "platform/audio/sound_events.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_listener.h"
#include "platform/core/class.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/sound.h"

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr, testing::Test, testing::ThrowsMessage;
using namespace Testing;

namespace {

Bytes SampleBank() {
    SoundBank bank;
    bank.sounds = {{"low", EncodeSound(Tone(400, 0.3), SoundFormat::Wav)},
                   {"high", EncodeSound(Tone(800, 0.3), SoundFormat::Wav)},
                   {"junk", ToBytes("no sound")}};
    // Layers with true after the number loop, so Swim and Music have no end of their own. Music's
    // second layer follows Boss, from silence at 0 to full at 1, and the parameter moves by 1 a
    // second.
    bank.events = {
        {.path = "event:/Shot", .layers = {{"low"}}},
        {.path = "event:/Junk", .layers = {{"junk"}}},
        {.path = "event:/Swim", .is3D = true, .minDistance = 1, .maxDistance = 11, .layers = {{"low", 1, true}}},
        {.path = "event:/Music",
         .fadeOut = 1,
         .parameters = {{.name = "Boss", .seekSpeed = 1}},
         .layers = {{"low", 1, true}, {"high", 1, true, "Boss", {{0, 0}, {1, 1}}}}}};
    return bank.Write();
}

struct SoundEventEngine : Test {
    SoundEventEngine() { SoundEvents::LoadBank("Sample", SampleBank()); }

    static EventInstance Start(const char* path) {
        const EventInstance instance = SoundEvents::GetEvent(path).CreateInstance();
        instance.Start();
        return instance;
    }
};

TEST_F(SoundEventEngine, PlaysAReleasedInstanceToItsEnd) {
    EXPECT_TRUE(SoundEvents::GetEvent("event:/Shot").IsOneshot());
    EXPECT_FALSE(SoundEvents::GetEvent("event:/Music").IsOneshot());
    const EventInstance released = Start("event:/Shot"), kept = Start("event:/Shot");
    released.Release();
    kept.SetPaused(true);
    EXPECT_NEAR(Level(Listen(), 400), 0.3, 0.06);
    AudioOutput::Render(0.25);
    // 0.11 + 0.25 seconds is past the sound's 0.3. The released instance is gone with its end,
    // while the kept one is paused, which still counts as playing.
    EXPECT_FALSE(released.IsValid());
    EXPECT_EQ(kept.GetPlaybackState(), PlaybackState::Playing);

    kept.SetPaused(false);
    AudioOutput::Render(0.35);
    EXPECT_TRUE(kept.IsValid());
    EXPECT_EQ(kept.GetPlaybackState(), PlaybackState::Stopped);
    // Starting a handle whose instance is gone has no effect.
    released.Start();
    EXPECT_LT(Level(Listen(), 400), 1e-4);
}

TEST_F(SoundEventEngine, IsDrivenByName) {
    const auto call = [](const Value& self, std::string_view method, const Value::Array& arguments = {}) {
        return self.GetClass()->Call(self, method, arguments);
    };
    const Value music = call(Class::Find("SoundEvents")->Call({}, "GetEvent", {"event:/Music"}), "CreateInstance");
    // Set before the start, the parameter holds at once. At its seek speed it would take a second
    // to reach 1, yet the first Listen hears the layer in full.
    call(music, "SetParameter", {"Boss", 1});
    call(music, "Start");
    EXPECT_NEAR(Level(Listen(), 800), 0.3, 0.06);
    call(music, "Stop", {"Immediate"});
    EXPECT_EQ(music.As<EventInstance>().GetPlaybackState(), PlaybackState::Stopped);
}

TEST_F(SoundEventEngine, FollowsParametersVolumeAndFades) {
    const EventInstance music = Start("event:/Music");
    const double full = Level(Listen(), 400);
    EXPECT_LT(Level(Listen(), 800), 1e-4);

    music.SetParameter("Boss", 7);
    AudioOutput::Render(0.44);
    // Listen covers the climb from 0.44 to 0.55 seconds, so the mean is close to 0.5. The distant
    // target of 7 does not make it faster.
    EXPECT_NEAR(Level(Listen(), 800) / full, 0.5, 0.02);
    music.SetParameter("Boss", 7, true);
    music.SetVolume(0.8f);
    EXPECT_NEAR(Level(Listen(), 800) / full, 0.8, 0.02);

    music.Stop(StopMode::AllowFadeout);
    AudioOutput::Render(0.44);
    // Again about the middle of one second, now of the fade: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(Level(Listen(), 400) / full, 0.4, 0.02);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopping);
    AudioOutput::Render(0.5);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);

    music.Start();
    EXPECT_NEAR(Level(Listen(), 400) / full, 0.8, 0.02);
    music.Stop(StopMode::Immediate);
    EXPECT_LT(Level(Listen(), 400), 1e-4);
}

TEST_F(SoundEventEngine, HearsAnAttachedInstanceFromTheListener) {
    const auto ear = SceneObject::Create(), fish = SceneObject::Create();
    ear->AddComponent<SoundListener>();
    ear->SetPosition({100, 0, 0});
    Start("event:/Swim").AttachTo(fish);
    const auto heardAt = [&](float x, int channel) {
        fish->SetPosition({x, 0, 0});
        RunFrames();
        return Level(Listen(), 400, channel);
    };
    EXPECT_GT(heardAt(99, 0), 4 * heardAt(99, 1));
    // The distances from the ear at 100 are 6 and 1. Between 1 and 11 the level falls in a
    // straight line, so (11 - 6) / 10 = 0.5 remains, and at 20 nothing does. Both places are on
    // the right, so panning does not affect the ratio.
    EXPECT_NEAR(heardAt(106, 1) / heardAt(101, 1), 0.5, 0.02);
    EXPECT_LT(heardAt(120, 1), 1e-4);
}

TEST_F(SoundEventEngine, LoadsAndPlaysWithoutFramesOrADevice) {
    const Logged logged;
    AudioOutput::Use(AudioOutput::Sink::Silent);
    for (const auto& [path, outcome] :
         {std::pair("event:/Shot", SampleLoadingState::Loaded), {"event:/Junk", SampleLoadingState::Error}}) {
        const EventDescription event = SoundEvents::GetEvent(path);
        event.LoadSampleData();
        while (event.GetSampleLoadingState() == SampleLoadingState::Loading) std::this_thread::yield();
        EXPECT_EQ(event.GetSampleLoadingState(), outcome);
        // An event whose sound cannot be read still has to reach its end, and its failure is
        // logged once although it is both loaded and started.
        const EventInstance instance = Start(path);
        while (instance.GetPlaybackState() != PlaybackState::Stopped) std::this_thread::yield();
    }
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("junk")));
}

TEST_F(SoundEventEngine, EndsInstancesWithTheirBankAndRefusesBrokenBanks) {
    const EventInstance music = Start("event:/Music");
    SoundEvents::UnloadBank("Sample");
    EXPECT_FALSE(music.IsValid());
    EXPECT_LT(Level(Listen(), 400), 1e-4);

    const std::string good(AsChars(SampleBank()));
    std::string strayLayer = good;
    // Both names have the same length, so no size in the bank changes. A layer then names a sound
    // that the bank does not hold.
    strayLayer.replace(good.find("\"low\""), 5, "\"owl\"");
    for (const std::string& broken : {std::string(), good.substr(0, 40), good.substr(0, good.size() - 1), strayLayer}) {
        EXPECT_THAT([&] { SoundEvents::LoadBank("Reef", AsBytes(broken)); },
                    ThrowsMessage<FormatError>(HasSubstr("Reef")));
    }
    // None of the refused banks left the event behind. Looking it up still gives a description,
    // but its instances are invalid.
    EXPECT_FALSE(SoundEvents::GetEvent("event:/Music").CreateInstance().IsValid());
}

}  // namespace
