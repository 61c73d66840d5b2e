/*
 * Writes a film as an MP4 file, with MPEG-4 pictures and AAC sound if there are samples. Both
 * tracks must exist before the header is written, since it describes them. Frames are then built,
 * encoded and passed to the muxer, pictures first and sound after, and the trailer completes the
 * file. A null frame flushes each encoder before the trailer.
 */
#include "platform/media/codecs/ffmpeg.h"

namespace Platform::Ffmpeg {

namespace {

// Freeing the context does not close its file, so that comes first. A file not yet opened is a
// null pb, which avio_closep accepts.
void CloseOutput(AVFormatContext** output) {
    avio_closep(&(*output)->pb);
    avformat_free_context(*output);
}

struct Track {
    template <class Configure>
    Track(AVFormatContext& output, AVCodecID id, Configure configure)
        : output(output),
          stream(avformat_new_stream(&output, nullptr)),
          codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {
        // Runs before the codec opens, because size, format and time base are fixed by then.
        configure(*codec);
        // MP4 keeps the codec's setup data in its header, which the first flag asks for. The
        // second leaves library version text out.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        Check(avcodec_open2(codec.get(), nullptr, nullptr));
        // Copied after opening, when the encoder has produced its setup data.
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
    }

    /// Null ends the track.
    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(codec.get(), frame));
        // One frame may give no packet or several. The packet can be reused because the
        // interleaved write takes over its contents and leaves it blank.
        for (const Packet packet(av_packet_alloc()); avcodec_receive_packet(codec.get(), packet.get()) == 0;) {
            packet->duration = std::max<int64_t>(packet->duration, 1);
            // The muxer may choose its own time base when it writes the header. At 25 frames a
            // second, a duration of 1 becomes 512 if the stream counts in 1/12800.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(&output, packet.get()));
        }
    }

    AVFormatContext& output;
    AVStream* stream;
    Codec codec;
};

void EncodePictures(const Film& film, Track& track) {
    const int width = track.codec->width;
    const int height = track.codec->height;
    const Scaler scaler(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                       nullptr, nullptr, nullptr));
    for (int index = 0; index < film.frameCount; ++index) {
        const Frame frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        // Counts frames, matching the time base of one over the frame rate.
        frame->pts = index;
        Check(av_frame_get_buffer(frame.get(), 0));

        const Picture picture = film.draw(index);
        // The picture is stored bottom row first, so reading starts at its last row and steps
        // backwards: a width of 640 gives a stride of -2560.
        const uint8_t* const rows[4] = {picture.At(0, height - 1)};
        const int strides[4] = {-4 * width};
        sws_scale(scaler.get(), rows, strides, 0, height, frame->data, frame->linesize);
        track.Encode(frame.get());
    }
    track.Encode(nullptr);
}

void EncodeSamples(const Waveform& sound, Track& track) {
    // Steps by the encoder's frame size, with a shorter last frame: 2500 samples at 1024 give
    // 1024, 1024 and 452. The timestamp counts samples, since the time base is one over the sample
    // rate.
    for (size_t start = 0; start < sound.samples.size(); start += track.codec->frame_size) {
        const Frame frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = static_cast<int>(std::min<size_t>(track.codec->frame_size, sound.samples.size() - start));
        frame->pts = static_cast<int64_t>(start);
        av_channel_layout_default(&frame->ch_layout, 1);
        Check(av_frame_get_buffer(frame.get(), 0));
        // Scales to floats from -1 to just below 1: -16384 becomes -0.5. Mono needs only the first
        // plane.
        std::transform(&sound.samples[start], &sound.samples[start] + frame->nb_samples,
                       reinterpret_cast<float*>(frame->data[0]), [](int16_t sample) { return sample / 32768.f; });
        track.Encode(frame.get());
    }
    track.Encode(nullptr);
}

}  // namespace

void WriteFilm(const Film& film, const std::string& path) {
    AVFormatContext* context = nullptr;
    Check(avformat_alloc_output_context2(&context, nullptr, "mp4", nullptr));
    // Declared before the tracks, which refer to it, so it is destroyed after them.
    const Owned<AVFormatContext, CloseOutput> output(context);
    output->flags |= AVFMT_FLAG_BITEXACT;

    Track pictures(*output, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        // Frame 0 is drawn here for its size and again when encoding, so draw must bear repeated
        // calls.
        const Picture first = film.draw(0);
        codec.width = first.width;
        codec.height = first.height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, film.framesPerSecond};
        // Caps how coarse the quantizer may get, keeping detail at the cost of a larger file.
        codec.qmax = 4;
    });
    std::optional<Track> sound;
    if (!film.sound.samples.empty()) {
        sound.emplace(*output, AV_CODEC_ID_AAC, [&](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = film.sound.sampleRate;
            codec.time_base = {1, codec.sample_rate};
            av_channel_layout_default(&codec.ch_layout, 1);
        });
    }

    Check(avio_open(&output->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(output.get(), nullptr));
    EncodePictures(film, pictures);
    if (sound) EncodeSamples(film.sound, *sound);
    Check(av_write_trailer(output.get()));
}

}  // namespace Platform::Ffmpeg
