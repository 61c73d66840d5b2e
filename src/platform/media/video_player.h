#pragma once

#include "platform/media/media_player.h"
#include "platform/render/render_texture.h"

namespace Platform {

/// A media player whose video is authored, and which draws into a render texture.
class VideoPlayer : public MediaPlayer {
public:
    std::string url;  ///< An address, or a path that counts from the read-only data folder.
    Ref<RenderTexture> targetTexture;

    Chain<> prepared;
    Chain<> started;           ///< With the first picture that is shown while playing.
    Chain<> loopPointReached;  ///< The end of the video.

    /// Opens the video without playing it. A missing file is logged.
    void Prepare();

private:
    void OnPicture() override;
    void Raise(MediaEvent event) override;

    bool hasStarted = false;
};

}  // namespace Platform
