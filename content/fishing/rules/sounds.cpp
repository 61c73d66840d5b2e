/*
 * Connects the shell's audio events to the sound player, and loads the bank of sounds from the
 * fishing package. The login scene awaits the loading before it opens the table.
 */
#include "sounds.h"

#include "behaviour.h"
#include "fishing/shell/game.h"
#include "platform/packages/packages.h"
#include "presentation/sound/audio_sample.h"

namespace HotGame::Sounds {

using namespace Platform;
using EventSound::AudioSample;

void Listen() {
    EventCenter::Listen(Events::AUDIO_PLAY_EFFECT, [](Args args) { AudioSample::PlayEffect(args[0].ToString()); });
    EventCenter::Listen(Events::AUDIO_RECYCLE_SOUND_3D, [](Args args) {
        // Without a 3D pool there is nowhere to return the object to, and the event is ignored.
        if (const auto pool = AudioSample::soundPool3D()) pool->Recycle(args[0].As<Ref<SceneObject>>());
    });
    EventCenter::Listen(Events::AUDIO_RESET, [](Args) {
        AudioSample::StopMusic();
        AudioSample::StopEffect();
    });
}

Routine Load() {
    if (AudioSample::eventMap()) co_return;
    const auto bundle = Packages::Find(Game::FishPackageName)->LoadAllAssetsAsync("Assets/GameRes/Sound/EventMap");
    co_await bundle;
    // The bank is built from the bundle's assets, so the wait for them has to come first.
    AudioSample::InitAudio(bundle);
}

}  // namespace HotGame::Sounds
