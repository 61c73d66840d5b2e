#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/media/video_codecs.h"

namespace Platform {

/// Opens a video and decodes it a few frames ahead, on a thread of its own. The main thread takes what is due.
class VideoStream {
public:
    struct Opened {
        double duration = 0;
        Waveform sound;
    };

    /// What has happened since the last look.
    struct News {
        std::optional<Opened> opened;
        std::optional<Picture> picture;
        std::optional<std::string> failure;
        bool isDrained = false;  ///< No picture is left.
    };

    explicit VideoStream(std::string source);

    /// The newest picture that is due at this time. The first after a start or a seek is due at once.
    News Take(double time);
    void Seek(double time);

private:
    void Decode(const std::string& source, std::stop_token stop);
    void DecodeAhead(VideoDecoder& decoder, std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wanted;
    News news;
    std::deque<VideoFrame> ahead;
    std::optional<double> seek;
    bool isFresh = true;
    bool isAtEnd = false;
    std::jthread thread;
};

}  // namespace Platform
