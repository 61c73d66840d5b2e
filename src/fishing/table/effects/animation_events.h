#pragma once

#include "fishing/vocabulary.h"
#include "platform/audio/audio_clip.h"

namespace Fish {

/// What the keyframes of bosses and effects call, by these names: most ask the rules for a sound or a shake.
class AnimationEvents : public Component {
public:
    using Text = const std::string&;

    void PlayBulletTimeEffect(float speed);
    void PlayBulletTimeEffectEvent(Text param);
    void PlayBossEvent(Text param);
    void DestroySelf() { Platform::Destroy(Node()); }

    /// The first sounds from this object, the second from nowhere.
    void playAudioEffect(const Ref<Platform::AudioClip>& clip) { SoundHere(clip->Name()); }
    void playAudioEffectStr(Text name);

    /// Plays a state of the animator on the camera "Camera_PerspectiveEffect", if there is one.
    void PerspectiveCameraEffect(Text state);

    void Boss_1403_fire() {}
    void Boss_1403_start() {}
    void Boss_1504_Move() { SoundHere("boss_1504_move"); }
    /// Every other time, by chance.
    void Boss_1505_Scream();
    void Boss_1506_Move();
    /// Jolts "Root3D" and brings it back: 1 is up, 2 to the right and 3 down.
    void Boss_1506_Shake1(int index);
    void Boss_1506_Shake2();
    void Boss_1508_Scream() { SoundHere("boss_1508_scream_1"); }
    void Boss_1508_Shout() { SoundHere("boss_1508_shout"); }
    void Boss_1510_shout();
    void Boss_1512_ScatterCoins() { playAudioEffectStr("boss_1512_scatter_coins"); }
    void Boss_1525_Move() { Boss_1506_Move(); }
    void Boss_1525_Rotate();
    void Boss_1525_Run();
    void Boss_1532_XiuXian();
    void Boss_1532_XiuXian2();

private:
    void SoundHere(Text name);
};

}  // namespace Fish
