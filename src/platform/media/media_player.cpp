/*
 * Drives a video from the frame update: it advances a clock, asks the stream for what is due, and
 * passes on pictures, sound and events. Decoding happens in VideoStream, so opening returns before
 * the video is known to be playable. The clock and the sound wait for the first picture after an
 * open or a seek, then start together. Changes of position, rate or play state realign the sound
 * through SyncSound.
 */
#include "platform/media/media_player.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/http/url.h"
#include "platform/media/video_stream.h"
#include "platform/scene/scene_object.h"

namespace Platform {

// Defined here, where VideoStream is complete, as its unique_ptr needs for deletion.
MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::Open(const std::string& pathOrAddress, bool autoplay) {
    RequireAlive();
    // Comes before the file check, so a failed open also leaves the last video closed.
    Close();
    std::error_code unreadable;
    if (!IsWebAddress(pathOrAddress) && !std::filesystem::is_regular_file(pathOrAddress, unreadable)) return false;

    stream = std::make_unique<VideoStream>(pathOrAddress);
    shownName = UrlForLog(pathOrAddress);
    isPlaying = autoplay;
    awaitsPicture = true;
    return true;
}

void MediaPlayer::Close() {
    stream.reset();
    // The clip is reached through the source, so it goes first.
    if (sound) DestroyNow(sound->Clip());
    DestroyNow(std::exchange(sound, {}));
    DestroyNow(std::exchange(texture, {}));
    duration = time = 0;
    isPlaying = false;
}

void MediaPlayer::Play() {
    // A second Play while playing does nothing, so the sound is not restarted.
    if (stream && !std::exchange(isPlaying, true)) SyncSound();
}

void MediaPlayer::Pause() {
    isPlaying = false;
    SyncSound();
}

void MediaPlayer::Seek(double seconds) {
    if (!stream) return;
    // Before the first picture the duration may still be 0, and clamping to it would lose the
    // requested time. Negative times and NaN become 0.
    time = seconds > 0 ? (texture ? std::min(seconds, duration) : seconds) : 0;
    stream->Seek(time);
    awaitsPicture = true;
    SyncSound();
}

void MediaPlayer::SetRate(float value) {
    rate = value > 0 ? value : 0;
    SyncSound();
}

void MediaPlayer::SetVolume(float value) {
    volume = Clamp01(value);
    if (sound) sound->SetVolume(volume);
}

void MediaPlayer::OnUpdate() {
    if (!stream) return;
    if (isPlaying && !awaitsPicture) time += Clock::UnscaledDeltaTime() * rate;
    VideoStream::News news = stream->Take(time);

    if (news.failure) {
        Log::Error("The video {} cannot be played: {}", shownName, *news.failure);
        // Closed before the event, so a handler may open another video without it being closed
        // again here.
        Close();
        return Raise(MediaEvent::Error);
    }
    if (news.opened) {
        duration = news.opened->duration;
        AddSound(news.opened->sound);
    }
    // A picture ends this update, so the end is judged only in one that brings none.
    if (news.picture) return Show(std::move(*news.picture));
    if (!news.isDrained) return;

    // With nothing left to show, as after a seek past the last frame, no picture would come to
    // release the clock.
    awaitsPicture = false;
    if (!isPlaying || time < duration) return;
    if (looping) return Rewind();
    time = duration;
    // Stops before the event, so a handler that plays or seeks has the last word.
    Pause();
    Raise(MediaEvent::FinishedPlaying);
}

void MediaPlayer::AddSound(const Waveform& waveform) {
    if (waveform.samples.empty()) return;
    sound = Node()->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    sound->SetClip(Make<AudioClip>(shownName, waveform));
    sound->SetVolume(volume);
}

void MediaPlayer::Show(Picture picture) {
    const bool isFirst = !texture;
    if (isFirst) texture = Make<PixelTexture>();
    texture->SetPicture(std::move(picture));
    if (std::exchange(awaitsPicture, false)) SyncSound();
    OnPicture();
    if (isFirst) Raise(MediaEvent::FirstFrameReady);
}

void MediaPlayer::SyncSound() {
    if (!sound) return;
    sound->Stop();
    // Sound shorter than the video stays silent once its end is passed.
    if (!isPlaying || awaitsPicture || rate == 0 || time >= sound->Clip()->Length()) return;
    sound->SetPitch(rate);
    sound->SetTime(static_cast<float>(time));
    sound->Play();
}

}  // namespace Platform
