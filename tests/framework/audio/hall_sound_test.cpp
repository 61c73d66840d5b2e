/*
 * Plays real tones through the hall's audio managers and measures the mix, so the tests judge what
 * a player hears and not just what the managers report. The fixture writes the clips, opens the
 * package and gives the mixer manager its mixers before a test calls init. Playing a clip starts a
 * load, so FinishLoads comes before listening, and music also needs time to fade in. Volumes are
 * compared in decibels against the clip's own full level.
 */
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_manager_with_mixer.h"
#include "framework/core/serialize_data.h"
#include "platform/core/text.h"
#include "support/hall_package.h"
#include "support/sound.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre, testing::IsEmpty;

namespace {

/// Each clip is a tone of its own pitch, so that the mix tells what plays and how loud.
struct Clip {
    std::string path;
    // Must differ from that of the other clips, because Decibels measures the level at this pitch
    // alone.
    double hertz;
};

const Clip kTrackA{"Assets/Audio/a.wav", 300}, kTrackB{"Assets/Audio/b.wav", 500}, kCoin{"Assets/Audio/coin.wav", 700},
    kTile{"Assets/Audio/tile.wav", 900}, kClick{"Assets/Audio/Common/click.wav", 1100};

class HallSound : public Testing::HallPackageTest {
protected:
    HallSound() {
        for (const Clip& clip : {kTrackA, kTrackB, kCoin, kTile, kClick}) {
            content.Write(clip.path, AsChars(EncodeSound(Testing::Tone(clip.hertz, 1), SoundFormat::Wav)));
        }
        OpenPackage();

        mixers->masterMixer = Mixer("Master", "MasterVolume", {"OtherGroup"});
        mixers->bgmMixer = Mixer("Music", "BgmMixerMasterVolume", {"BgmGroup"});
        mixers->envMixer = Mixer("Ambience", "EnvMixerMasterVolume", {"EnvGroup"});
        mixers->chatMixer = Mixer("Voices", "ChatMixerMasterVolume", {"Chat1Group", "Chat2Group"});
        mixers->chuPaiAndEffectMixer = Mixer("Sounds", "", {"ChuPaiGroup", "EffectGroup"});
    }

    static Ref<AudioMixer> Mixer(const char* top, const char* parameter, std::vector<std::string> groups) {
        const auto mixer = Make<AudioMixer>();
        const auto parent = mixer->AddGroup(top, {}, parameter);
        // Gives each group the volume parameter named after it: "BgmGroup" gets "BgmGroupVolume",
        // and "ChuPaiGroup" gets "ChupaiGroupVolume" with a small p.
        for (const std::string& group : groups) mixer->AddGroup(group, parent, Replace(group, "Pai", "pai") + "Volume");
        return mixer;
    }

    /// Against the clip's own level, and no lower than -100.
    static double Decibels(const Clip& clip) {
        constexpr double kFullLevel = 0.5 * 0.596;  // Each ear gets this share of a mono clip.
        // Full level is 0.298, so a measured 0.0298 gives -20. Silence would give minus infinity,
        // which the lower bound turns into -100.
        return std::max(-100., 20 * std::log10(Testing::Level(Testing::Listen(), clip.hertz) / kFullLevel));
    }

    // The limit lies well above the -100 of silence and well below the -20 of music at its stored
    // volume.
    static bool IsHeard(const Clip& clip) { return Decibels(clip) > -70; }

    Ref<AudioMixerManager> mixers = AudioMixerManager::Instance();
    Ref<AudioManagerWithMixer> player = AudioManagerWithMixer::Instance();
    Ref<AudioManager> audio = AudioManager::Instance();
};

TEST_F(HallSound, ReachesItsGroupsAtTheStoredVolumes) {
    // Stored before init. The levels expected below fit a scale of 80 decibels: 0.75 * 80 - 80 =
    // -20 for music, and 0.875 * 80 - 80 = -10 for effects.
    SerializeData::SaveFloat("bgm_volume", 0.75f);
    SerializeData::SaveFloat("sfx_volume", 0.875f);
    audio->init();

    audio->StartPlayBgAudio(kTrackA.path);
    audio->StartPlayEffectAudio(kCoin.path);
    const auto click = player->PlayEffect(kClick.path);
    FinishLoads();
    EXPECT_NEAR(Decibels(kCoin), -10, 0.5);
    EXPECT_EQ(click->OutputGroup()->Name(), "OtherGroup");
    // Right after the load the music must still be at least 10 decibels short of its final -20.
    EXPECT_LT(Decibels(kTrackA), -20 - 10) << "music fades in";
    Testing::RunSeconds(1.1);
    EXPECT_NEAR(Decibels(kTrackA), -20, 0.5);

    mixers->DoFade(AudioMixerVolumeType::CHAT_VOLUME, 1, 0.1f);
    Testing::RunSeconds(0.2);
    // A fade to 1 ends at the stored sound volume, not at 1.
    EXPECT_FLOAT_EQ(mixers->GetChatVolume(), 0.875f);

    audio->SetEffectAudioVolume(0);
    // With the effect volume at 0 no source is handed out at all.
    EXPECT_FALSE(player->PlayChupai(kTile.path));
    audio->StopBgAudio();
    EXPECT_FALSE(IsHeard(kTrackA) || audio->isPlayBg);
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(HallSound, RemembersTheTrackBefore) {
    audio->init();
    const auto settle = [&] {
        FinishLoads();
        // Long enough for the fade-in to end, so that the new track is clearly audible.
        Testing::RunSeconds(1.1);
        return std::pair(IsHeard(kTrackA), IsHeard(kTrackB));
    };
    audio->StartPlayBgAudio(kTrackA.path);
    audio->StartPlayBgAudio(kTrackB.path);
    EXPECT_EQ(settle(), std::pair(false, true));
    // Track A counts as the one before, although B replaced it before its clip had loaded.
    audio->PlayLastBgAudio();
    EXPECT_EQ(settle(), std::pair(true, false));

    audio->StartPlayBgAudio(kTrackA.path);
    EXPECT_EQ(mixers->GetBgmVolume(), 1) << "the playing track is not faded in again";
    audio->StartPlayBgAudio(kTrackA.path, true);
    // The third argument forces a restart of the playing track, and its fade begins at 0.6.
    EXPECT_FLOAT_EQ(mixers->GetBgmVolume(), 0.6f);
}

TEST_F(HallSound, KeepsTheLastTrackWhenAnEarlierOneLoadsAfterIt) {
    audio->init();
    audio->StartPlayBgAudio(kTrackB.path);
    // B is loaded beforehand, so that of the two requests below A's is the one whose clip arrives
    // last. That late arrival must not replace B.
    FinishLoads();

    audio->StartPlayBgAudio(kTrackA.path);
    audio->StartPlayBgAudio(kTrackB.path);
    FinishLoads();
    Testing::RunSeconds(1.1);
    EXPECT_TRUE(IsHeard(kTrackB));
    EXPECT_FALSE(IsHeard(kTrackA));
}

TEST_F(HallSound, NeverHandsOutASourceThatWaitsForItsClip) {
    audio->init();
    // All three are asked for before any clip has loaded. If a waiting source counted as idle, two
    // requests would share one and a sound would be lost.
    const auto coin = player->PlayEffect(kCoin.path), tile = player->PlayEffect(kTile.path);
    const auto unlucky = player->PlayEffect("Assets/Audio/missing.wav");
    FinishLoads();
    EXPECT_TRUE(IsHeard(kCoin) && IsHeard(kTile));
    // The failed load has given its source back, so the next effect gets that one. Stopping an
    // effect frees its source in the same way.
    EXPECT_TRUE(player->PlayEffect(kCoin.path) == unlucky);

    audio->StopAudioEff(kTile.path);
    EXPECT_FALSE(IsHeard(kTile));
    EXPECT_TRUE(player->PlayEffect(kClick.path) == tile);

    audio->DestroyAudioAssets();
    // The click was still loading when everything was destroyed. Finishing the loads shows that it
    // does not start afterwards.
    FinishLoads();
    EXPECT_FALSE(IsHeard(kCoin) || IsHeard(kClick));
    EXPECT_THAT(logged.Errors(), ElementsAre("加载音频资源失败 : Assets/Audio/missing.wav"));
}

}  // namespace
