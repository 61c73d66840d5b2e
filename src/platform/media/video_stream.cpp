/*
 * Decodes a video on its own thread and hands results to the caller through a small locked queue.
 * Take collects news and due pictures, while Seek leaves a request for the thread to pick up. The
 * sound is read in full before any picture, and exceptions on the thread become news of a failure.
 */
#include "platform/media/video_stream.h"

namespace Platform {

namespace {

// Bounds the memory held in decoded pictures; the thread sleeps once this many wait.
constexpr size_t kFramesAhead = 4;

/// The frame that shows at the time, and the one after it.
std::vector<VideoFrame> FramesAt(VideoDecoder& decoder, double time, const std::stop_token& stop) {
    decoder.Seek(time);
    std::vector<VideoFrame> frames;
    while (!stop.stop_requested() && (frames.empty() || frames.back().time <= time)) {
        std::optional<VideoFrame> next = decoder.NextFrame();
        if (!next) break;
        // Decoding starts at a key frame, so earlier frames are dropped. With frames at 0, 0.04
        // and 0.08, a time of 0.05 keeps 0.04 and 0.08.
        if (next->time <= time) frames.clear();
        frames.push_back(std::move(*next));
    }
    return frames;
}

}  // namespace

VideoStream::VideoStream(std::string source)
    : thread([this, source = std::move(source)](std::stop_token stop) { Decode(source, std::move(stop)); }) {}

VideoStream::News VideoStream::Take(double time) {
    const std::scoped_lock lock(mutex);
    News taken = std::exchange(news, {});
    // After a seek, the first frame is taken even if it lies later than the time. Beyond that, all
    // due frames are removed and the newest wins, so a slow caller skips pictures.
    while (!ahead.empty() && (std::exchange(isFresh, false) || ahead.front().time <= time)) {
        taken.picture = std::move(ahead.front().picture);
        ahead.pop_front();
        wanted.notify_one();
    }
    taken.isDrained = isAtEnd && ahead.empty();
    return taken;
}

void VideoStream::Seek(double time) {
    const std::scoped_lock lock(mutex);
    seek = time;
    ahead.clear();
    isFresh = true;
    isAtEnd = false;
    wanted.notify_one();
}

void VideoStream::Decode(const std::string& source, std::stop_token stop) {
    try {
        const std::unique_ptr<VideoDecoder> decoder = VideoCodecs::Get().Open(source, stop);
        Opened opened{decoder->Duration(), decoder->ReadSound()};
        {
            const std::scoped_lock lock(mutex);
            news.opened = std::move(opened);
        }
        DecodeAhead(*decoder, stop);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        news.failure = error.what();
    }
}

void VideoStream::DecodeAhead(VideoDecoder& decoder, std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The wait returns the condition's value even when woken by a stop, so the stop is tested
    // separately.
    while (wanted.wait(lock, stop, [&] { return seek || (!isAtEnd && ahead.size() < kFramesAhead); }) &&
           !stop.stop_requested()) {
        const std::optional<double> target = std::exchange(seek, {});
        // Decoding may block, so the lock is released to let Take and Seek proceed.
        lock.unlock();
        std::vector<VideoFrame> frames;
        if (target) {
            frames = FramesAt(decoder, *target, stop);
        } else if (std::optional<VideoFrame> next = decoder.NextFrame()) {
            frames.push_back(std::move(*next));
        }
        lock.lock();
        // Another seek came during decoding, so these frames belong to the old position and are
        // dropped.
        if (seek) continue;
        // No frames means the end; the thread then sleeps until a seek or a stop.
        isAtEnd = frames.empty();
        std::ranges::move(frames, std::back_inserter(ahead));
    }
}

}  // namespace Platform
