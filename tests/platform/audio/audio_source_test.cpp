/*
 * Plays clips through an audio source and measures the level of the output at one frequency. In
 * most tests time moves on as they render, 0.11 seconds for each Listen, so positions can be
 * worked out exactly; the device test runs until the source has finished instead. Mixers loads
 * assets from files kept in memory.
 */
#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>

#include "platform/core/class.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/sound.h"
#include "support/temp_dir.h"

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr, testing::Test, testing::ThrowsMessage;
using namespace Testing;

namespace {

struct Mixers : AssetSource {
    Ref<Object> LoadAsset(std::string_view location, const Class& type) override {
        const std::string path(location);
        // Imports each path once and passes this source on for references inside the file. The
        // parent that a mixer names is thus the same object a test gets from Load, so a volume set
        // there is heard. A path missing from files makes at throw.
        if (!loaded.contains(path)) loaded[path] = ImportAsset({path, AsBytes(files.at(path)), *this}, type);
        return loaded[path];
    }
    std::optional<Bytes> ReadFile(std::string_view) override { return {}; }
    Ref<AudioMixer> Load(const char* path) { return LoadAsset(path, Class::Of<AudioMixer>()).As<AudioMixer>(); }

    std::map<std::string, std::string> files;
    std::map<std::string, Ref<Object>> loaded;
};

struct AudioSources : Test {
    void Play(const Waveform& waveform) const {
        source->SetClip(Make<AudioClip>("clip", waveform));
        source->Play();
    }

    Ref<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
};

TEST_F(AudioSources, PlayEveryFormatAtItsPitchAndLength) {
    const TempDir folder;
    for (const auto& [format, name] :
         {std::pair(SoundFormat::Wav, "a.wav"), {SoundFormat::Ogg, "a.ogg"}, {SoundFormat::Mp3, "a.mp3"}}) {
        SCOPED_TRACE(name);
        const Bytes file = EncodeSound(Tone(440, 0.5, 22050), format);
        EXPECT_EQ(file, EncodeSound(Tone(440, 0.5, 22050), format));
        source->SetClip(AudioClip::FromFile(folder.Write(name, AsChars(file))));
        EXPECT_EQ(source->Clip()->Name(), "a");
        EXPECT_NEAR(source->Clip()->Length(), 0.5, 0.01);

        source->Play();
        const auto mix = AudioOutput::Render(0.4);
        EXPECT_GT(Level(mix, 440), 0.25);
        // A clip played at twice its rate would sound at 880.
        EXPECT_LT(Level(mix, 880), 0.01);
        EXPECT_TRUE(source->IsPlaying());
        // 0.4 + 0.15 seconds is past the clip's 0.5.
        AudioOutput::Render(0.15);
        EXPECT_FALSE(source->IsPlaying());
    }
    EXPECT_THAT([] { AudioClip::FromBytes(AsBytes("RIFF, but no more"), "Audio/gong.wav"); },
                ThrowsMessage<FormatError>(HasSubstr("Audio/gong.wav")));
}

TEST_F(AudioSources, PauseSeekMuteAndLoop) {
    Waveform lowThenHigh = Tone(400, 0.5);
    std::ranges::copy(Tone(800, 0.5).samples, std::back_inserter(lowThenHigh.samples));
    Play(lowThenHigh);
    Listen();
    source->Pause();
    EXPECT_LT(Level(Listen(), 400), 1e-4);
    EXPECT_FALSE(source->IsPlaying());
    // The Listen before the pause moved the time on by 0.11; the one during it did not.
    EXPECT_NEAR(source->Time(), 0.11, 1e-3);

    source->SetTime(0.6f);
    source->Play();
    EXPECT_GT(Level(Listen(), 800), 0.25);
    source->SetMute(true);
    EXPECT_LT(Level(Listen(), 800), 1e-4);
    // A muted source keeps moving: 0.6 and two Listens of 0.11 give 0.82.
    EXPECT_NEAR(source->Time(), 0.82, 1e-3);

    source->SetMute(false);
    source->SetLoop(true);
    // 0.82 + 0.2 passes the end at 1 and wraps to 0.02, in the low half.
    AudioOutput::Render(0.2);
    EXPECT_GT(Level(Listen(), 400), 0.25);
    DestroyNow(source->Node());
    EXPECT_LT(Level(Listen(), 400), 1e-4);
}

TEST_F(AudioSources, ABrokenOneIsNamedAndPlaysSilenceToItsEnd) {
    const Logged logged;
    Mixers assets;
    assets.files["Audio/gong.ogg"] = "OggS, but no more";
    const auto clip = assets.LoadAsset("Audio/gong.ogg", Class::Of<AudioClip>()).As<AudioClip>();
    // Unlike FromBytes above, which throws, loading as an asset logs the failure and still gives a
    // clip that has its name but no sound.
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("Audio/gong.ogg")));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "gong");

    source->SetClip(clip);
    source->Play();
    EXPECT_LT(Level(Listen(), 440), 1e-4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSources, PassEveryGroupOnTheirRoute) {
    Mixers mixers;
    mixers.files = {{"main.mixer.json", R"({"groups": [{"name": "Master", "parameter": "All"}]})"},
                    {"music.mixer.json", R"({"groups": [
                        {"name": "Master", "parentMixer": "main.mixer.json", "parent": "Master"},
                        {"name": "BgmGroup", "parent": "Master", "parameter": "Bgm"}]})"}};
    const auto music = mixers.Load("music.mixer.json");
    // A part of the name is enough: "Bgm" finds "BgmGroup".
    source->SetOutputGroup(music->FindMatchingGroups("Bgm").at(0));
    Play(Tone(400, 1));
    const double full = Level(Listen(), 400);

    music->SetFloat("Bgm", -14);
    mixers.Load("main.mixer.json")->SetFloat("All", -6);
    source->SetVolume(0.5f);
    // The groups on the route add up to -14 - 6 = -20 dB, a factor of 0.1, and the source's volume
    // halves that.
    EXPECT_NEAR(Level(Listen(), 400) / full, 0.05, 0.001);
    music->SetFloat("Bgm", -80);
    // As a plain factor, -80 dB would still leave a few millionths, above this limit, so it has to
    // silence the group.
    EXPECT_LT(Level(Listen(), 400), 1e-7);
    EXPECT_EQ(music->GetFloat("Bgm"), -80);
    EXPECT_EQ(music->GetFloat("All"), std::nullopt);
}

TEST_F(AudioSources, FinishWithAndWithoutADeviceAndAcrossAReset) {
    std::vector<bool> changes;
    AudioOutput::ConfigurationChanged() += [&](bool deviceChanged) { changes.push_back(deviceChanged); };
    for (const char* driver : {"dummy", "none of that name"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioOutput::Use(AudioOutput::Sink::Speakers);
        Play(Tone(400, 0.1));
        // Comes while the tone plays, which still has to finish. Each reset reports false, one for
        // each driver.
        AudioOutput::Reset({.dspBufferSize = 256});
        EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
    }
    EXPECT_THAT(changes, ElementsAre(false, false));
}

}  // namespace
