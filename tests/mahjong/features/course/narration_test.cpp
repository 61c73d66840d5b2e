/*
 * Checks when a drama's narration can be heard, when it reports its end, and how a demonstration
 * waits for it. The fixture packs three one-second clips, loads the course and hooks the timers to
 * the frame loop, so the tests move time on by running frames. Play starts the first clip of level
 * 1 and finishes its loading, while the callbacks and the ContinuePlay event feed the counters
 * that the tests read. The last two tests go through a panel instead, where text, clip and timed
 * actions run together.
 */
#include "course_fixture.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_source_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/narration/drama_audio_player.h"
#include "mahjong/features/course/play/baodian_tiles_special.h"
#include "platform/scene/template.h"
#include "support/dev_server.h"
#include "support/sound.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;
using namespace VelKit;

constexpr double kPitch = 440;

/// Every clip lasts one second.
class Narration : public CourseTest {
protected:
    // The clips are written first because LoadCourse opens the package they belong to.
    Narration() {
        const Bytes clip = EncodeSound(Tone(kPitch, 1), SoundFormat::Mp3);
        for (const char* name : {"level1/1", "level1/2", "level2/1"}) {
            content.Write(fmt::format("{}Audio/{}.mp3", kCourseFolder, name), AsChars(clip));
        }
        LoadCourse();
        player->Init();
        FrameLoop::On(FramePhase::Input) += &Timer::Update;
        Notification::Listen(ModuleEvent::ContinuePlay, [this](Args) { ++continuations; });
    }
    ~Narration() override { FrameLoop::ShutDown(); }

    void Play() {
        player->PlayDramaAudio(
            1, 1, [this](float seconds) { length = seconds; }, [this] { ++ends; });
        FinishLoads();
    }

    // PLAY silences the running sound and PAUSE lets it go on, the reverse of how the names read.
    // The mute button works the same way: NORMAL mutes and MUTE brings the sound back.
    static void Press(BaoDianPlayBtnState state) { Notification::Trigger(ModuleEvent::DramaPause, {0, state, 0}); }
    static void Press(BaoDianVolBtnState state) { Notification::Trigger(ModuleEvent::DramaMute, {0, state}); }
    static bool IsHeard() { return Level(Testing::Listen(), kPitch) > 0.1; }

    Ref<BaodianTilesSpecial> MakePanel() {
        const auto panel = Instantiate(ReadTemplate(ParseJson(R"({"name": "Panel", "components": {
            "BaodianTilesSpecial": {"LevelModels": ["scene", "scene"]},
            "UIObjects": {"NameList": ["ui_ScrollView", "ui_txt_answer"], "ObjectList": ["view", "words"]}},
            "children": [{"name": "scene"}, {"name": "view", "components": {"ScrollView": {"content": "words"}},
                          "children": [{"name": "words", "components": {"RectTransform": {}, "Label": {}}}]}]})"),
                                                    "Panel"));
        words = panel->GetComponentInChildren<Label>();
        return panel->GetComponent<BaodianTilesSpecial>();
    }

    LocalServer server;
    Ref<DramaAudioPlayer> player = DramaAudioPlayer::Instance();
    Ref<Label> words;
    float length = 0;
    int ends = 0;
    int continuations = 0;
};

TEST_F(Narration, APauseHoldsTheSoundAndItsEndAndLendsItsSourceToNobody) {
    Play();
    EXPECT_NEAR(length, 1, 0.1);
    Press(BaoDianPlayBtnState::PLAY);
    const auto sources = AudioSourceManager::Instance();
    EXPECT_NE(sources->GetAvailableAudioSource(), sources->GetAudioSourceByName("dramaAudio"));
    // Five seconds outlast the one-second clip, so the count of 0 below shows that the pause holds
    // back the end as well.
    RunSeconds(5);
    EXPECT_FALSE(IsHeard());

    Press(BaoDianPlayBtnState::PAUSE);
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(ends, 0);
    RunSeconds(1.2);
    EXPECT_EQ(ends, 1);
}

TEST_F(Narration, AStoppedClipNeverStartsOrEnds) {
    player->PlayDramaAudio(1, 1, {}, [this] { ++ends; });
    // The clip is still loading here, so Stop has to cancel a start that has not happened yet.
    player->Stop();
    FinishLoads();
    EXPECT_FALSE(IsHeard());

    Play();
    player->Stop();
    RunSeconds(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(Narration, OutlivesTheHallsSourcesAndStaysMuted) {
    Press(BaoDianVolBtnState::NORMAL);
    AudioManager::Instance()->DestroyAudioAssets();
    Play();
    EXPECT_FALSE(IsHeard());
    Press(BaoDianVolBtnState::MUTE);
    EXPECT_TRUE(IsHeard());
}

TEST_F(Narration, ASegmentWaitsForItsClipAndItsActions) {
    MakePanel()->Init(1);
    FinishLoads();
    // After two seconds the clip is over, but the three-second action is not, so the first text
    // must still stand.
    RunSeconds(2);
    EXPECT_EQ(words->Text(), "one");
    ASSERT_TRUE(RunUntil([&] { return continuations == 1; }));
    EXPECT_EQ(words->Text(), "two");
    EXPECT_EQ(BaodianModule::CurLevel, 0);

    FinishLoads();
    RunSeconds(1.2);
    EXPECT_EQ(std::pair(BaodianModule::CurSection, BaodianModule::CurLevel), std::pair(1, 1));
    EXPECT_EQ(logged.Errors(), std::vector<std::string>{});
}

TEST_F(Narration, ReplayAndNextEndTheRunningSegmentAndItsWait) {
    const auto panel = MakePanel();
    panel->Init(1);
    FinishLoads();
    RunSeconds(2);
    // Two seconds before the replay and two after it make four, which is past the first run's
    // three-second wait. The text would be "two" by then if that wait had survived.
    panel->OnRePlay();
    RunSeconds(2);
    EXPECT_EQ(words->Text(), "one");

    // The five seconds that follow would also let a leftover wait of level 1 run out and raise
    // ContinuePlay.
    panel->OnNext();
    RunSeconds(5);
    EXPECT_EQ(words->Text(), "other");
    EXPECT_EQ(continuations, 0);
}

}  // namespace
}  // namespace Halmora
