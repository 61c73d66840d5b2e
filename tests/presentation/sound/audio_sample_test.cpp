/*
 * Plays sounds through the `AudioSample` facade and judges them mostly by what comes out: the
 * rendered mix is searched for three known pitches. The fixture encodes the tones into a bank,
 * writes it with an event map into a test package, loads that package and hands the result to
 * `InitAudio`, so a test body starts with playable names. The first three tests cover the flat
 * effect and music channels. The last two follow the pool of 3D sounds, where frames move the
 * scene on and rendering moves the sound on.
 */
#include "presentation/sound/audio_sample.h"

#include <gtest/gtest.h>

#include "fishing/shell/event_center.h"
#include "platform/audio/sound_bank.h"
#include "platform/scene/scene.h"
#include "support/frames.h"
#include "support/sound.h"
#include "support/temp_dir.h"
#include "support/test_package.h"

namespace {

using namespace EventSound;
using namespace Platform;
using namespace Testing;

// Each sound has a pitch of its own, so a peak in the mix names its source.
constexpr double kShot = 400, kCalm = 800, kDrums = 1200;

// "shot" stands here twice, and its second item would play the music instead. Event names appear
// with and without "event:/", though the bank's paths all have it.
constexpr char kMap[] = R"({"bankNames": ["Sea"], "soundEventMap": [
    {"soundName": "shot", "_event": {"eventName": "Shot"}},
    {"soundName": "shot", "_event": {"eventName": "Music"}},
    {"soundName": "splash", "_event": {"eventName": "event:/Splash"}},
    {"soundName": "calm", "_event": {"eventName": "Music"}},
    {"soundName": "fight", "_event": {"eventName": "Music", "paramName": "Boss", "paramValue": 1}},
    {"soundName": "to_fight", "_event": {"eventName": "Music", "paramName": "Boss", "paramValue": 1, "isTransition": true}},
    {"soundName": "to_shot", "_event": {"eventName": "Shot", "isTransition": true}}]})";

struct Sounds : testing::Test {
    Sounds() {
        SoundBank bank;
        for (const auto& [name, hertz] : {std::pair{"shot", kShot}, {"calm", kCalm}, {"drums", kDrums}}) {
            bank.sounds[name] = EncodeSound(Tone(hertz, 0.5), SoundFormat::Wav);
        }
        // The music has two looping layers, and Boss drives the drums: silent at 0, at full level
        // at 1. Hearing them therefore shows that the parameter arrived.
        bank.events = {{.path = "event:/Shot", .layers = {{"shot"}}},
                       {.path = "event:/Splash", .is3D = true, .layers = {{"shot"}}},
                       {.path = "event:/Music",
                        .parameters = {{.name = "Boss"}},
                        .layers = {{"calm", 1, true}, {"drums", 1, true, "Boss", {{0, 0}, {1, 1}}}}}};
        content.Write("Assets/Sound/Sea.bytes", AsChars(bank.Write())).Write("Assets/Sound/EventMap.soundmap", kMap);
        const auto bundle = content.Open()->LoadAllAssetsAsync("Assets/Sound/EventMap");
        // A constructor cannot use ASSERT, which returns from its function.
        EXPECT_TRUE(RunUntil([&] { return bundle->Succeeded(); }, 5));
        AudioSample::InitAudio(bundle);
    }

    /// The tones that sound now, as the letters s, c and d.
    static std::string Heard() {
        // The letters come in the table's order, not in the order of playing: music with drums is
        // "cd".
        const std::vector<float> mix = Listen();
        std::string tones;
        for (const auto& [letter, hertz] : {std::pair{'s', kShot}, {'c', kCalm}, {'d', kDrums}}) {
            if (Level(mix, hertz) > 0.05) tones += letter;
        }
        return tones;
    }

    TempData data;
    TestPackage content{"Sounds"};
};

TEST_F(Sounds, PlayTheFirstItemOfANameAtTheirChannelsVolume) {
    AudioSample::PlayEffect("unknown");
    EXPECT_EQ(Heard(), "");
    AudioSample::SetEffectVolume(0.5f);
    AudioSample::PlayEffect("shot");
    AudioSample::PlayMusic("calm");
    const std::vector<float> mix = Listen();
    // The music's volume was left alone, so half the effect volume shows as a ratio of 0.5.
    EXPECT_NEAR(Level(mix, kShot) / Level(mix, kCalm), 0.5, 0.02);

    AudioSample::PauseMusic();
    EXPECT_EQ(Heard(), "s");
    AudioSample::ContinueMusic();
    AudioSample::StopEffect();
    EXPECT_EQ(Heard(), "c");
}

TEST_F(Sounds, ChangeWhatIsPlayingByATransitionWhichStartsNothing) {
    // A transition finds nothing to change at first, then raises Boss in the running music. One to
    // a different event ends the music without starting the shot.
    const std::pair<const char*, const char*> steps[] = {
        {"to_fight", ""}, {"calm", "c"}, {"to_fight", "cd"}, {"to_shot", ""}, {"fight", "cd"}};
    for (const auto& [name, tones] : steps) {
        AudioSample::PlayMusic(name);
        EXPECT_EQ(Heard(), tones) << name;
    }
}

TEST_F(Sounds, RestartALoopButLayerOneShotsAndNeverTakeOneForTheOther) {
    const Ref<EventSoundEmitter> channel = AudioSample::inst()->asEffect;
    const auto play = [&](const char* name) {
        AudioSample::PlayEffect(name);
        return channel->EventInstance();
    };
    // Two instances mean that the second shot did not cut off the first.
    EXPECT_FALSE(play("shot") == play("shot"));
    AudioOutput::Render(1);
    EXPECT_FALSE(channel->IsPlaying());

    EXPECT_TRUE(play("calm") == play("calm"));
    EXPECT_EQ(Heard(), "c");
    // `IsPlaying` still holds right after `Stop`, as nothing has been rendered in between.
    channel->Stop();
    EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(Sounds, FollowTheirTargetIn3DAndReturnToThePoolOnceFinished) {
    const auto pool = AudioSample::soundPool3D();
    Fish::EventCenter::Listen(Fish::Events::AUDIO_RECYCLE_SOUND_3D,
                              [&](Args args) { pool->Recycle(args[0].As<Ref<SceneObject>>()); });
    const Ref<SceneObject> fish = SceneObject::Create("fish");
    fish->SetPosition({0, 0, 500});
    AudioSample::PlayEffect("unknown", true, fish);
    AudioSample::PlayEffect("splash", true, fish);
    // This must be an ASSERT, since the next line reads the first element. The count of one also
    // shows that the unknown name took nothing from the pool.
    ASSERT_EQ(pool->currentUsing.size(), 1u);
    const Ref<SceneObject> sound = pool->currentUsing[0]->Node();

    fish->SetPosition({1, 2, 503});
    RunFrames(2);
    // The sound keeps its target's x and y but lies 500 nearer in z: 503 becomes 3.
    EXPECT_EQ(sound->Position(), Vec3(1, 2, 3));
    DestroyNow(fish);
    RunFrames(2);
    EXPECT_EQ(pool->currentUsing.size(), 1u);

    // Rendering brings the sound to its end, and the frame after it lets the scene notice and send
    // the recycle event.
    AudioOutput::Render(1);
    RunFrames();
    EXPECT_TRUE(pool->currentUsing.empty());
    EXPECT_FALSE(sound->IsActiveSelf());
}

TEST_F(Sounds, GrowTheirPoolWithoutItsTemplateAndGetAnotherAfterATearDown) {
    constexpr char kParent[] = "EventSound.EventSound3D_poolParent";
    DestroyNow(Scene::FindComponent<EventSound3D>()->Node());
    // Eleven is more than the five a new pool starts with, as the end of this test shows, so the
    // pool must grow after the node is gone.
    for (int played = 0; played < 11; ++played) AudioSample::PlayEffect("splash", true);
    EXPECT_EQ(Scene::Find(kParent)->ChildCount(), 11);
    AudioSample::StopEffect();
    EXPECT_EQ(Heard(), "");

    DestroyNow(Scene::Find(kParent));
    AudioSample::PlayEffect("splash", true);
    EXPECT_EQ(Scene::Find(kParent)->ChildCount(), 5);
    EXPECT_EQ(Heard(), "s");
}

}  // namespace
