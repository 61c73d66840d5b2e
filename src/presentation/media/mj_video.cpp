/*
 * Runs a media player so that a clip opens, stops on its first frame and then waits for an
 * explicit Play. LoadVideo stores both callbacks and subscribes OnMediaEvent, which reports
 * readiness and the end of playback through them. OnCreate has to come before a load, because it
 * finds the player and the loading image that LoadVideo uses. The frame pacing set there is put
 * back in OnDestroy.
 */
#include "presentation/media/mj_video.h"

#include "framework/core/logging.h"
#include "presentation/media/video_setup.h"

namespace Halmora {

using namespace Platform;

void MJVideo::OnCreate() {
    loading = Node()->Get("Image_loading");
    mediaPlayer = Node()->Get("MediaPlayer")->GetComponent<MediaPlayer>();
    VideoSetup::SlowFrames();
    Node()->Get("PelvoVideo")->GetComponent<MediaDisplay>()->player = mediaPlayer;
    mediaPlayer->SetVolume(VideoSetup::StartVolume());
    mediaPlayer->Node()->SetActive(true);
}

void MJVideo::OnDestroy() {
    VideoSetup::RestoreFrames();
    if (!mediaPlayer) return;
    mediaPlayer->events -= {this, &MJVideo::OnMediaEvent};
    mediaPlayer->Close();
}

void MJVideo::LoadVideo(std::string videoName, ReadyCallback readyCallBack, Callback finishedCallBack) {
    _videoName = std::move(videoName);
    mReadyCallBack = std::move(readyCallBack);
    mFinisheCallback = std::move(finishedCallBack);
    // Removing before adding keeps one subscription however often a video is loaded; two would run
    // each callback twice.
    mediaPlayer->events -= {this, &MJVideo::OnMediaEvent};
    mediaPlayer->events += {this, &MJVideo::OnMediaEvent};
    loading->SetActive(true);

    if (!mediaPlayer->Open(_videoName, false)) return Log::Error("播放失败");
    mediaPlayer->looping = false;
}

void MJVideo::RePlay() {
    mediaPlayer->Rewind();
    mediaPlayer->Play();
}

void MJVideo::OnMediaEvent(MediaEvent event) {
    if (event == MediaEvent::FirstFrameReady) {
        loading->SetActive(false);
        mediaPlayer->Pause();
        // The callback gets a copy of the name, so a LoadVideo from within it cannot change the
        // string it is reading.
        if (mReadyCallBack) mReadyCallBack(std::string(_videoName));
    } else if (event == MediaEvent::FinishedPlaying) {
        mediaPlayer->Rewind();
        VelKit::VAZizev::Log("FinishedPlaying call back pre");
        if (mFinisheCallback) mFinisheCallback();
    }
}

}  // namespace Halmora
