/*
 * Plays one video file in a window with the background music stopped, and closes the window when
 * the video ends. SetParam stops the music and hands the file name to PlayVideo, which subscribes
 * and opens the file. From there events lead: the first frame hides the loading image, starts
 * playback and schedules the close button, and the end destroys the window. OnDestroy undoes the
 * set-up: it restores the frame pacing, closes the player and starts the music again.
 */
#include "presentation/media/vud_udiv_play_video.h"

#include "framework/audio/audio_manager.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/class.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "presentation/media/video_setup.h"

namespace Plugins {

using namespace Halmora;
using namespace Platform;
using namespace VelKit;

namespace {

constexpr std::string_view kCloseButton = "ui_btn_close_all";
constexpr std::string_view kLoading = "Image/Image_loading";
constexpr float kSecondsBeforeClose = 2;

}  // namespace

void VudUdivPlayVideo::OnCreate() {
    HostUIBase::OnCreate();
    VideoSetup::SlowFrames();
    mediaPlayer = Node()->Get("Image/MediaPlayer")->GetComponent<MediaPlayer>();
    display->player = mediaPlayer;
    mediaPlayer->SetVolume(VideoSetup::StartVolume());
    mediaPlayer->Node()->SetActive(true);
    Node()->Get(kLoading)->SetActive(true);
    Util::AddButtonListener(
        Item(kCloseButton), [self = Ref<UIBase>(this)] { UIManager::DestroyUI(self); }, {}, 0.2f);
}

void VudUdivPlayVideo::OnDestroy() {
    HostUIBase::OnDestroy();
    VideoSetup::RestoreFrames();
    if (mediaPlayer) {
        mediaPlayer->events -= {this, &VudUdivPlayVideo::OnMediaEvent};
        mediaPlayer->Close();
        Destroy(mp);
        Notification::Trigger("EVENT_VUDUDIV_VIDEO_DESTROY");
    }
    // The audio manager may already be gone when the window is destroyed, so the music starts
    // again only if there is one.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayBgAudio();
}

void VudUdivPlayVideo::SetParam(const Value& parameter) {
    HostUIBase::SetParam(parameter);
    AudioManager::Instance()->StopBgAudio();
    // With an empty callback, StopFunc and onClose only pause; a caller that wants their codes has
    // to call PlayVideo itself.
    PlayVideo({}, parameter.ToString(), 14);
}

void VudUdivPlayVideo::PlayVideo(StopCallback action, std::string videoName, int time) {
    m_callback = std::move(action);
    _videoName = std::move(videoName);
    Time = time;
    mediaPlayer->events -= {this, &VudUdivPlayVideo::OnMediaEvent};
    mediaPlayer->events += {this, &VudUdivPlayVideo::OnMediaEvent};
    mediaPlayer->looping = false;

    // Without the button, a video that never comes would leave the player with no way out.
    const bool isOpen = Guard("opening a video", [&] {
        if (!mediaPlayer->Open(Files::JoinInside(Folders::ReadOnly(), _videoName), true)) {
            // Throwing turns a plain false from Open into the same failure as an exception, so
            // that both end with the button shown.
            throw IoError("There is no video {}", _videoName);
        }
    });
    if (!isOpen) onShowClose();
}

void VudUdivPlayVideo::onShowClose() { ShowNode(kCloseButton); }

void VudUdivPlayVideo::PauseAndReport(int code) {
    if (mediaPlayer->IsPlaying()) mediaPlayer->Pause();
    // The code is reported even if the video was already paused or over.
    if (m_callback) m_callback(code);
}

void VudUdivPlayVideo::OnMediaEvent(MediaEvent event) {
    switch (event) {
        case MediaEvent::FinishedPlaying:
            VAZizev::Log("FinishedPlaying call back pre");
            UIManager::DestroyUI(Ref<UIBase>(this));
            break;
        case MediaEvent::FirstFrameReady:
            Node()->Get(kLoading)->SetActive(false);
            mediaPlayer->Play();
            // The countdown starts at the first frame, not at opening, so a slow load does not use
            // it up.
            CallAfter(kSecondsBeforeClose, {this, &VudUdivPlayVideo::onShowClose});
            break;
        case MediaEvent::Error: onShowClose(); break;
    }
    VAZizev::Log("Event: " + NameOf(event));
}

}  // namespace Plugins
