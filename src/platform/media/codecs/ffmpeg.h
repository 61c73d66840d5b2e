/*
 * Gives the decoder and encoder shared owners for FFmpeg's objects and one way to turn its error
 * codes into exceptions.
 */
#pragma once

#include <array>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/core/error.h"
#include "platform/media/video_codecs.h"

namespace Platform::Ffmpeg {

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own copy.
template <class T, void (*Free)(T**)>
struct Freeing {
    void operator()(T* resource) const { Free(&resource); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freeing<T, Free>>;

// sws_freeContext takes a plain pointer, so this adapts it to the owner's form.
inline void FreeScaler(SwsContext** scaler) { sws_freeContext(*scaler); }

using Codec = Owned<AVCodecContext, avcodec_free_context>;
using Frame = Owned<AVFrame, av_frame_free>;
using Packet = Owned<AVPacket, av_packet_free>;
using Scaler = Owned<SwsContext, FreeScaler>;

// Passes results of zero or more through, so a call that returns an index can be wrapped in place.
inline int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw FormatError(reason.data());
}

std::unique_ptr<VideoDecoder> OpenDecoder(const std::string& source, std::stop_token stop);
void WriteFilm(const Film& film, const std::string& path);

}  // namespace Platform::Ffmpeg
