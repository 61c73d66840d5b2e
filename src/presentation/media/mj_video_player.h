#pragma once

#include "platform/media/video_player.h"

namespace Halmora {

/// Plays a video player's clip into the raw image on its child "RawImage".
class MjVideoPlayer : public Platform::Component {
public:
    using ReadyCallback = Platform::Delegate<void(const std::string&)>;

    Platform::Ref<Platform::VideoPlayer> m_videoPlayer_VideoPlayer;
    Platform::Ref<Platform::RawImage> m_videoRT_RawImage;

    /// `video` is the object that carries the player. It plays as soon as it is ready.
    void LoadVideo(const Platform::Ref<Platform::SceneObject>& video, ReadyCallback readyCallBack,
                   Platform::Callback finishedCallBack);

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend void DescribeMediaWindows();

    void OnPrepared();
    void OnLoopPoint();
    void LetGoOfPlayer();

    Platform::Callback mFinisheCallback;
    ReadyCallback mReadyCallBack;
    Platform::Ref<Platform::RenderTexture> renderTexture;
};

}  // namespace Halmora
