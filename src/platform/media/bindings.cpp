/*
 * Describes the media enums and components by name, pairing each text name with a member pointer
 * or an enum value. The static object at the end receives the function that lists them, so other
 * code needs no call to it. Renaming a C++ member leaves the text names as they are, because they
 * are separate strings.
 */
#include "platform/core/describe.h"
#include "platform/media/video_player.h"
#include "platform/media/web_view.h"

namespace Platform {
namespace {

void DescribeMedia() {
    DescribeEnum<MediaEvent>("MediaEvent", {{"FirstFrameReady", MediaEvent::FirstFrameReady},
                                            {"FinishedPlaying", MediaEvent::FinishedPlaying},
                                            {"Error", MediaEvent::Error}});
    // A property with one function has only a getter here, as isPlaying and duration do. Setting
    // the time goes through Seek, so it also moves the stream and the sound.
    Describe<MediaPlayer, Component>("MediaPlayer")
        .Field("looping", &MediaPlayer::looping)
        .State("events", &MediaPlayer::events)
        .Method("Open", &MediaPlayer::Open, {true})
        .Method("Close", &MediaPlayer::Close)
        .Method("Play", &MediaPlayer::Play)
        .Method("Pause", &MediaPlayer::Pause)
        .Method("Rewind", &MediaPlayer::Rewind)
        .Property("isPlaying", &MediaPlayer::IsPlaying)
        .Property("duration", &MediaPlayer::Duration)
        .Property("time", &MediaPlayer::Time, &MediaPlayer::Seek)
        .Property("rate", &MediaPlayer::Rate, &MediaPlayer::SetRate)
        .Property("volume", &MediaPlayer::Volume, &MediaPlayer::SetVolume);
    Describe<MediaDisplay, RawImage>("MediaDisplay").Field("player", &MediaDisplay::player);
    // Play, Pause, time and the rest are listed once, under the base named here.
    Describe<VideoPlayer, MediaPlayer>("VideoPlayer")
        .Field("url", &VideoPlayer::url)
        .State("targetTexture", &VideoPlayer::targetTexture)
        .State("prepared", &VideoPlayer::prepared)
        .State("started", &VideoPlayer::started)
        .State("loopPointReached", &VideoPlayer::loopPointReached)
        .Method("Prepare", &VideoPlayer::Prepare);

    DescribeEnum<LoadChange>("LoadChange", {{"Started", LoadChange::Started},
                                            {"Updated", LoadChange::Updated},
                                            {"Finished", LoadChange::Finished},
                                            {"Failed", LoadChange::Failed}});
    // The url has no setter here; an address is loaded through LoadUrl.
    Describe<WebView, ScrollView>("WebView")
        .State("progressChanged", &WebView::progressChanged)
        .Property("url", &WebView::Url)
        .Method("LoadUrl", &WebView::LoadUrl);
}

// At namespace scope, so it is constructed during static initialization.
const Bindings kBindings(DescribeMedia);

}  // namespace
}  // namespace Platform
