/*
 * Reads pictures and sound from a video file or address through FFmpeg. The input is opened first,
 * then the picture track, and both later reads pull packets from that one input. Each read drops
 * the packets of other streams, so the sound is read whole and the input is then sent back to the
 * start for the pictures. FFmpeg polls the stop token while it blocks, and errors leave as
 * exceptions through Check.
 */
#include "platform/core/numbers.h"
#include "platform/http/url.h"
#include "platform/media/codecs/ffmpeg.h"

namespace Platform::Ffmpeg {

namespace {

constexpr int kSampleRate = 44100;
// In seconds: 1200 s of 16-bit stereo at 44100 Hz is about 212 MB. The limit is tested before each
// frame, so the last one may run slightly past it.
constexpr float kLongestSound = 20 * 60;

using Input = Owned<AVFormatContext, avformat_close_input>;

// The token comes by reference because its address stays in the context; it must outlive the
// returned input.
Input OpenInput(const std::string& source, std::stop_token& stop) {
    const bool isRemote = IsWebAddress(source);
    AVDictionary* options = nullptr;
    // A playlist could name any other file or address, so only plain containers are read.
    av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,ogg,avi", 0);
    av_dict_set(&options, "protocol_whitelist", isRemote ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    // In microseconds, so 15 seconds.
    av_dict_set(&options, "rw_timeout", "15000000", 0);

    // Allocated by hand so that the callback is in place before opening starts to block. If
    // opening fails, FFmpeg frees the context itself.
    AVFormatContext* context = avformat_alloc_context();
    context->interrupt_callback = {
        [](void* token) -> int { return static_cast<std::stop_token*>(token)->stop_requested(); }, &stop};
    // The prefix keeps a file name with a colon, such as "a:b.mp4", from being read as a protocol.
    const int result = avformat_open_input(&context, ((isRemote ? "" : "file:") + source).c_str(), nullptr, &options);
    // Freed before Check, which may throw.
    av_dict_free(&options);
    Check(result);

    // Takes ownership first, so a failure in the next call still closes the input.
    Input input(context);
    Check(avformat_find_stream_info(context, nullptr));
    return input;
}

/// One stream of the file, with its decoder.
struct Track {
    Track(AVFormatContext& input, AVMediaType type) {
        const AVCodec* kind = nullptr;
        // A missing stream of this type gives a negative result, so Check throws before the index
        // is used.
        stream = input.streams[Check(av_find_best_stream(&input, type, -1, -1, &kind, 0))];
        codec.reset(avcodec_alloc_context3(kind));
        Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
        // Must be set before frames are decoded, so that a larger picture is refused instead of
        // allocated.
        codec->max_pixels = Picture::kMaxPixels;
        Check(avcodec_open2(codec.get(), kind, nullptr));
    }

    /// Into `frame`; false at the end.
    bool Decode(AVFormatContext& input) {
        // Asks for a frame before feeding a packet, since one packet may yield no frame or
        // several. EAGAIN means that the decoder needs more input.
        for (;;) {
            const int received = avcodec_receive_frame(codec.get(), frame.get());
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) return Check(received) == 0;

            const Packet packet(av_packet_alloc());
            const int read = av_read_frame(&input, packet.get());
            if (read == AVERROR_EOF) {
                // A null packet starts draining: the frames still held back come out first, then
                // AVERROR_EOF ends the loop above.
                Check(avcodec_send_packet(codec.get(), nullptr));
            } else if (Check(read) == 0 && packet->stream_index == stream->index) {
                Check(avcodec_send_packet(codec.get(), packet.get()));
            }
        }
    }

    AVStream* stream;
    Codec codec;
    Frame frame{av_frame_alloc()};
};

class Decoder final : public VideoDecoder {
public:
    Decoder(const std::string& source, std::stop_token token)
        : stop(std::move(token)), input(OpenInput(source, stop)), pictures(*input, AVMEDIA_TYPE_VIDEO) {}

    // An unknown duration is a negative marker, which becomes 0. A known one counts microseconds:
    // 2500000 gives 2.5.
    double Duration() const override { return std::max<double>(input->duration, 0) / AV_TIME_BASE; }

    Waveform ReadSound() override {
        Waveform sound{2, kSampleRate};
        if (av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) < 0) return sound;

        Track track(*input, AVMEDIA_TYPE_AUDIO);
        // Left unconfigured, as swr_convert_frame sets it up from the first pair of frames.
        const Owned<SwrContext, swr_free> converter(swr_alloc());
        while (sound.Seconds() < kLongestSound && !stop.stop_requested() && track.Decode(*input)) {
            const Frame converted(av_frame_alloc());
            av_channel_layout_default(&converted->ch_layout, sound.channels);
            converted->format = AV_SAMPLE_FMT_S16;
            converted->sample_rate = sound.sampleRate;
            Check(swr_convert_frame(converter.get(), converted.get(), track.frame.get()));
            const auto* samples = reinterpret_cast<const int16_t*>(converted->data[0]);
            // The count is per channel and the channels are interleaved: 1024 stereo samples are
            // 2048 values.
            sound.samples.insert(sound.samples.end(), samples, samples + converted->nb_samples * sound.channels);
        }
        // Reading the sound has also consumed the picture packets.
        Seek(0);
        return sound;
    }

    std::optional<VideoFrame> NextFrame() override {
        if (!pictures.Decode(*input)) return {};
        const AVFrame& frame = *pictures.frame;
        // The cached call may free the old context and return another, so ownership is released to
        // it and the result taken back. This covers a picture size or format that changes midway.
        scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes in whole blocks, so it is given rows of its own, with their padding.
        const Frame rgba(av_frame_alloc());
        Check(sws_scale_frame(&Require(scaler, "A converter for this kind of picture"), rgba.get(), &frame));

        // A frame without a timestamp counts as being at the start. Otherwise, with a tick of
        // 1/90000, a stamp 45000 past the start gives 0.5 s.
        const int64_t stamp = frame.best_effort_timestamp == AV_NOPTS_VALUE ? Start() : frame.best_effort_timestamp;
        VideoFrame decoded{(static_cast<double>(stamp) - static_cast<double>(Start())) * Tick(),
                           {frame.width, frame.height}};
        // Rows are turned upside down, as Picture keeps the bottom row first: of 4 rows, row 0
        // goes to 3. They are copied singly because linesize may include padding.
        for (int row = 0; row < frame.height; ++row) {
            std::copy_n(rgba->data[0] + ptrdiff_t{row} * rgba->linesize[0], frame.width * 4,
                        decoded.picture.At(0, frame.height - 1 - row));
        }
        return decoded;
    }

    void Seek(double seconds) override {
        // Seconds become stream ticks: 2 s at 1/12800 is 25600 past the start. The flag picks a
        // key frame at or before that point.
        const auto stamp = Truncate<int64_t>(static_cast<double>(Start()) + seconds / Tick());
        Check(av_seek_frame(input.get(), pictures.stream->index, stamp, AVSEEK_FLAG_BACKWARD));
        // Drops frames held from the old position and lets a decoder that has reached its end
        // accept packets again.
        avcodec_flush_buffers(pictures.codec.get());
    }

private:
    double Tick() const { return av_q2d(pictures.stream->time_base); }
    // Timestamps need not begin at zero, so times are measured from here.
    int64_t Start() const { return pictures.stream->start_time == AV_NOPTS_VALUE ? 0 : pictures.stream->start_time; }

    // Declared before the input, whose callback holds its address: it is built earlier and
    // destroyed later.
    std::stop_token stop;
    Input input;
    Track pictures;
    Scaler scaler;
};

}  // namespace

std::unique_ptr<VideoDecoder> OpenDecoder(const std::string& source, std::stop_token stop) {
    return std::make_unique<Decoder>(source, std::move(stop));
}

}  // namespace Platform::Ffmpeg
