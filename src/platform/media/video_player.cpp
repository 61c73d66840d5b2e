/*
 * Opens an authored video and turns the base player's pictures and events into its own signals and
 * render target. Prepare opens it paused, and started fires once per Prepare, with the first
 * picture that arrives while playing.
 */
#include "platform/media/video_player.h"

#include "platform/core/log.h"
#include "platform/http/url.h"
#include "platform/render/gpu.h"
#include "platform/storage/folders.h"

namespace Platform {

void VideoPlayer::Prepare() {
    hasStarted = false;
    const std::string source = IsWebAddress(url) ? url : (std::filesystem::path(Folders::ReadOnly()) / url).string();
    if (!Open(source, false)) Log::Error("There is no video {}", url);
}

void VideoPlayer::OnPicture() {
    // Copied for each new picture, before the signal, so a listener finds the target filled.
    if (targetTexture) {
        const Gpu::ViewScope scope;
        Gpu::Blit(GetTexture(), targetTexture);
    }
    if (IsPlaying() && !std::exchange(hasStarted, true)) started.CallGuarded("a video's start");
}

void VideoPlayer::Raise(MediaEvent event) {
    // Listeners of the general event chain run before those of the specific ones.
    MediaPlayer::Raise(event);
    if (event == MediaEvent::FirstFrameReady) prepared.CallGuarded("a prepared video");
    if (event == MediaEvent::FinishedPlaying) loopPointReached.CallGuarded("a video's end");
}

}  // namespace Platform
