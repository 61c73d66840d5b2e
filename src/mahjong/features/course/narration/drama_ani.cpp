/*
 * Steers the scene's animation through the animator's speed: zero holds the picture, one lets it
 * run on. Marks stop it and the bus event releases it.
 */
#include "mahjong/features/course/narration/drama_ani.h"

#include "framework/core/logging.h"
#include "mahjong/features/course/course_names.h"

namespace Halmora {

using namespace Platform;
using VelKit::VAZizev;

void DramaAni::OnCreate() {
    _ani = GetComponent<Animator>();
    // Read before anything else can play, since `RePlay` returns to this name.
    _startAniName = _ani->CurrentClip()->name;
    Notification::Listen(ModuleEvent::ContinuePlay, {this, &DramaAni::OnContinue}, this);
    Pause();
}

void DramaAni::OnKeyEvent(int32_t dramaId) {
    _dramaId = dramaId;
    VAZizev::Log("Baodian,StopAt:{0}", dramaId);
    Pause();
}

void DramaAni::Continue() {
    _ani->speed = 1;
    VAZizev::Log("Baodian,Continue:{0}", _dramaId);
}

void DramaAni::RePlay() {
    _dramaId = 0;
    _ani->Play(_startAniName, 0, 0);
    Pause();
}

}  // namespace Halmora
