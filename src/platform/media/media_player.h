#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"

namespace Platform {

class VideoStream;

enum class MediaEvent {
    FirstFrameReady,  ///< Once for each `Open`, with or without autoplay.
    FinishedPlaying,  ///< Not while it loops.
    Error,            ///< It has been logged, and the video is closed.
};

/// Plays a video file or address into a texture, with its sound. It runs on unscaled time, while it is enabled.
class MediaPlayer : public Component {
public:
    MediaPlayer();
    ~MediaPlayer() override;

    Chain<MediaEvent> events;
    bool looping = false;

    /// Starts to open a file, or an http or https address, in place of the last. False when there is no such file; any
    /// other failure comes later, as an event.
    bool Open(const std::string& pathOrAddress, bool autoplay);
    void Close();

    void Play();
    void Pause();
    bool IsPlaying() const { return isPlaying; }

    /// In seconds. The duration is 0 until the first frame is ready.
    double Duration() const { return duration; }
    double Time() const { return time; }
    void Seek(double seconds);
    void Rewind() { Seek(0); }

    float Rate() const { return rate; }
    void SetRate(float value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Empty until the first frame is ready.
    const Ref<PixelTexture>& GetTexture() const { return texture; }

    void OnUpdate() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Close(); }

protected:
    virtual void OnPicture() {}
    virtual void Raise(MediaEvent event) { events.CallGuarded("a media event", event); }

private:
    void AddSound(const Waveform& waveform);
    void Show(Picture picture);
    void SyncSound();

    std::unique_ptr<VideoStream> stream;
    std::string shownName;
    Ref<PixelTexture> texture;
    Ref<AudioSource> sound;
    double duration = 0;
    double time = 0;
    float rate = 1;
    float volume = 1;
    bool isPlaying = false;
    bool awaitsPicture = false;  ///< The clock stands still until the picture after a start or a seek has come.
};

/// Shows a player's picture in the canvas, and nothing before there is one.
class MediaDisplay : public RawImage {
public:
    Ref<MediaPlayer> player;

    void OnLateUpdate() override { SetTexture(player ? player->GetTexture() : nullptr); }

protected:
    void PopulateMesh(MeshBuilder& mesh) override {
        if (GetTexture()) RawImage::PopulateMesh(mesh);
    }
};

}  // namespace Platform
