#pragma once

#include "framework/ui/host_ui_base.h"
#include "platform/media/media_player.h"

namespace Plugins {

void DescribeVideoWindow();

/// A window that plays one video of the read-only data folder over the whole screen, in place of the hall's music, and
/// closes itself at the end. Its parameter is the file's name.
class VudUdivPlayVideo : public VelKit::HostUIBase {
public:
    using StopCallback = Platform::Delegate<void(int)>;

    Platform::Ref<Platform::MediaDisplay> display;
    Platform::Ref<Platform::SceneObject> mp;  ///< Destroyed with the window.
    int Time = 14;

    void SetParam(const Platform::Value& parameter) override;
    void PlayVideo(StopCallback action, std::string videoName, int time);
    /// These pause, and tell the callback 0 and 1.
    void StopFunc() { PauseAndReport(0); }
    void onClose() { PauseAndReport(1); }
    void onShowClose();

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend void DescribeVideoWindow();

    void OnMediaEvent(Platform::MediaEvent event);
    void PauseAndReport(int code);

    Platform::Ref<Platform::MediaPlayer> mediaPlayer;
    std::string _videoName = "mjvideo/video.mp4";
    StopCallback m_callback;
};

}  // namespace Plugins
