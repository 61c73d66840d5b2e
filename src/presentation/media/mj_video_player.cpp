/*
 * Renders a clip from a player on another object into a temporary texture and shows that on a raw
 * image. LoadVideo detaches the previous player, ties the new one to the texture and prepares it;
 * OnPrepared then reports readiness, starts playback and puts the texture on the image. The
 * texture is made at the first load, reused by later ones and released in OnDestroy.
 */
#include "presentation/media/mj_video_player.h"

#include "presentation/media/video_setup.h"

namespace Halmora {

using namespace Platform;

void MjVideoPlayer::OnCreate() {
    VideoSetup::SlowFrames();
    m_videoRT_RawImage = Node()->Get("RawImage")->GetComponent<RawImage>();
}

void MjVideoPlayer::OnDestroy() {
    VideoSetup::RestoreFrames();
    // The player has to let go of the texture before it is released below, or it would keep a
    // target that is no longer held here.
    LetGoOfPlayer();
    if (renderTexture) RenderTexture::ReleaseTemporary(std::exchange(renderTexture, {}));
}

void MjVideoPlayer::LoadVideo(const Ref<SceneObject>& video, ReadyCallback readyCallBack, Callback finishedCallBack) {
    LetGoOfPlayer();
    m_videoPlayer_VideoPlayer = video->GetComponent<VideoPlayer>();
    mReadyCallBack = std::move(readyCallBack);
    mFinisheCallback = std::move(finishedCallBack);
    if (!renderTexture) renderTexture = RenderTexture::GetTemporary({1920, 1080});

    VideoPlayer& player = *m_videoPlayer_VideoPlayer;
    player.targetTexture = renderTexture;
    player.prepared += {this, &MjVideoPlayer::OnPrepared};
    player.loopPointReached += {this, &MjVideoPlayer::OnLoopPoint};
    player.Prepare();
    player.SetVolume(VideoSetup::StartVolume());
}

void MjVideoPlayer::LetGoOfPlayer() {
    if (!m_videoPlayer_VideoPlayer) return;
    VideoPlayer& player = *m_videoPlayer_VideoPlayer;
    player.prepared -= {this, &MjVideoPlayer::OnPrepared};
    player.loopPointReached -= {this, &MjVideoPlayer::OnLoopPoint};
    // A target that someone else has set in the meantime is left alone.
    if (player.targetTexture == renderTexture) player.targetTexture = nullptr;
}

void MjVideoPlayer::OnPrepared() {
    if (mReadyCallBack) mReadyCallBack("1");
    // The ready callback may have destroyed this component, in which case nothing more is started.
    if (IsDestroyed()) return;
    m_videoPlayer_VideoPlayer->Play();
    m_videoRT_RawImage->SetTexture(renderTexture);
    m_videoRT_RawImage->SetColor(Color::White());
}

void MjVideoPlayer::OnLoopPoint() {
    if (mFinisheCallback) mFinisheCallback();
}

}  // namespace Halmora
