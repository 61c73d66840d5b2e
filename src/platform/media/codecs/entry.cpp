#include "platform/media/codecs/ffmpeg.h"

namespace Platform::Ffmpeg {
namespace {

struct Codecs final : VideoCodecs {
    std::unique_ptr<VideoDecoder> Open(const std::string& source, std::stop_token stop) const override {
        return OpenDecoder(source, std::move(stop));
    }
    void Write(const Film& film, const std::string& path) const override { WriteFilm(film, path); }
};

constexpr Codecs kCodecs;

}  // namespace

extern "C" const VideoCodecs* HalmoraVideoCodecs() {
    // Failures are thrown, and FFmpeg's own lines would quote addresses with their queries.
    av_log_set_level(AV_LOG_QUIET);
    return &kCodecs;
}

}  // namespace Platform::Ffmpeg
