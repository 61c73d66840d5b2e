#pragma once

#include "platform/core/numbers.h"
#include "platform/media/media_player.h"

namespace Halmora {

void DescribeMediaWindows();

/// The video surface of a script-driven window. Its children are "MediaPlayer", "PelvoVideo" (the display) and
/// "Image_loading".
class MJVideo : public Platform::Component {
public:
    using ReadyCallback = Platform::Delegate<void(const std::string&)>;

    /// Opens a file or an address, and stops on its first frame.
    void LoadVideo(std::string videoName, ReadyCallback readyCallBack, Platform::Callback finishedCallBack);

    void Play() { mediaPlayer->Play(); }
    void Pause() { mediaPlayer->Pause(); }
    void RePlay();
    /// At most 5; a negative speed is 1.
    void ChangeSpeed(float speed) { mediaPlayer->SetRate(speed < 0 ? 1 : std::min(speed, 5.f)); }
    /// Seeks to a fraction of the whole.
    void ProcessChange(float value) { mediaPlayer->Seek(Platform::Clamp01(value) * mediaPlayer->Duration()); }
    void Jump(float seconds) { mediaPlayer->Seek(std::min(mediaPlayer->Time() + seconds, mediaPlayer->Duration())); }
    void ChangeVolume(float value) { mediaPlayer->SetVolume(value); }
    int GetCurTime() const { return Platform::Truncate(mediaPlayer->Time()); }
    float GetDuration() const { return static_cast<float>(mediaPlayer->Duration()); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend void DescribeMediaWindows();

    void OnMediaEvent(Platform::MediaEvent event);

    Platform::Ref<Platform::MediaPlayer> mediaPlayer;
    Platform::Ref<Platform::SceneObject> loading;
    Platform::Callback mFinisheCallback;
    ReadyCallback mReadyCallBack;
    std::string _videoName = "mjvideo/video.mp4";
};

}  // namespace Halmora
