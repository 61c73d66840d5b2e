#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/audio/sound_file.h"
#include "platform/render/picture.h"

namespace Platform {

struct VideoFrame {
    double time = 0;  ///< In seconds from the start.
    Picture picture;
};

/// An open video. One thread at a time may use it, and every call may block. Failures throw `FormatError`.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual double Duration() const = 0;
    /// The whole sound track, empty when there is none. The pictures then start from the beginning.
    virtual Waveform ReadSound() = 0;
    /// None after the last.
    virtual std::optional<VideoFrame> NextFrame() = 0;
    /// The next frame is the key frame at or before this time.
    virtual void Seek(double seconds) = 0;
};

struct Film {
    int framesPerSecond = 25;
    int frameCount = 0;
    std::function<Picture(int frame)> draw;  ///< Always one size, with even sides.
    Waveform sound;                          ///< Mono; it may be empty.
};

/// FFmpeg's libraries take longer to load than all the rest of the app, so they lie behind a library of their own
/// (the folder codecs/), which is loaded when it is first needed.
class VideoCodecs {
public:
    static const VideoCodecs& Get();

    /// A file, or an http or https address. A stop request ends any call that is blocked.
    virtual std::unique_ptr<VideoDecoder> Open(const std::string& source, std::stop_token stop) const = 0;
    /// As an MP4 file.
    virtual void Write(const Film& film, const std::string& path) const = 0;

protected:
    ~VideoCodecs() = default;
};

}  // namespace Platform
