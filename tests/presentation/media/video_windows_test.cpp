/*
 * Loads a short film, written to a temporary folder for each test, into three video components and
 * checks callbacks, textures and errors. Two tests build a component from a JSON template, call
 * LoadVideo more than once and wait with RunUntil, since playback advances while frames run. The
 * third opens and closes a whole window by name and listens for the notice of its end.
 */
#include "framework/events/notification.h"
#include "framework/ui/window_test.h"
#include "platform/media/video_codecs.h"
#include "platform/render/render_settings.h"
#include "platform/storage/folders.h"
#include "presentation/media/mj_video.h"
#include "presentation/media/mj_video_player.h"
#include "presentation/media/vud_udiv_play_video.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

struct VideoWindows : WindowTest {
    VideoWindows() {
        VideoCodecs::Get().Write({10, 15, [](int) { return Picture(16, 16); }}, path);
    }

    template <class T>
    static Ref<T> Build(std::string_view json) {
        return Instantiate(ReadTemplate(ParseJson(json), "video"))->GetComponent<T>();
    }

    TempDir folder;
    std::string path = folder / "film.mp4";
    int readies = 0;
    int finishes = 0;
    MJVideo::ReadyCallback ready = [this](const std::string&) { ++readies; };
    Callback finished = [this] { ++finishes; };
};

TEST_F(VideoWindows, ASurfaceCallsBackOnceHoweverOftenItWasLoaded) {
    const auto video = Build<MJVideo>(R"({"components": {"MJVideo": {}}, "children": [{"name": "Image_loading"},
        {"name": "MediaPlayer", "active": false, "components": {"MediaPlayer": {}}},
        {"name": "PelvoVideo", "components": {"MediaDisplay": {}}}]})");
    // Vertical sync is 2 once the component exists, and 0 again after its node is destroyed.
    EXPECT_EQ(Quality::Current().verticalSync, 2);
    // The failed load logs one error and calls neither callback: the counts at the end stand at 1
    // each, for the good load alone.
    video->LoadVideo(path + ".missing", ready, finished);
    EXPECT_EQ(logged.Errors(), std::vector<std::string>{"播放失败"});

    video->LoadVideo(path, ready, finished);
    ASSERT_TRUE(RunUntil([&] { return readies > 0; }));
    EXPECT_FALSE(video->Node()->Get("Image_loading")->IsActiveSelf());
    video->ProcessChange(0.9f);
    EXPECT_EQ(video->GetCurTime(), 1);
    video->Play();
    ASSERT_TRUE(RunUntil([&] { return finishes > 0; }));
    EXPECT_EQ(std::tuple(readies, finishes, video->GetCurTime()), std::tuple(1, 1, 0));

    DestroyNow(video->Node());
    EXPECT_EQ(Quality::Current().verticalSync, 0);
}

TEST_F(VideoWindows, ASecondLoadReusesItsTextureAndSubscribesOnce) {
    const auto video = Build<MjVideoPlayer>(R"({"components": {"MjVideoPlayer": {}, "VideoPlayer": {}},
        "children": [{"name": "RawImage", "components": {"RawImage": {}}}]})");
    const auto player = video->GetComponent<VideoPlayer>();
    player->url = path;
    player->SetRate(5);
    // Both loads come before the wait, so a second subscription would raise the counts to 2. The
    // texture held after the first load must still be the one on show at the end.
    video->LoadVideo(video->Node(), ready, finished);
    const auto texture = player->targetTexture;
    video->LoadVideo(video->Node(), ready, finished);

    ASSERT_TRUE(RunUntil([&] { return finishes > 0; }));
    EXPECT_EQ(std::pair(readies, finishes), std::pair(1, 1));
    EXPECT_EQ(video->m_videoRT_RawImage->GetTexture(), texture);
}

TEST_F(VideoWindows, TheFullScreenWindowOffersAWayOutWhenItsVideoCannotBeOpened) {
    AddWindow("Video", R"("VudUdivPlayVideo": {"uiType": "PopUpUI", "display": "Image"},
                          "UIObjects": {"NameList": ["ui_btn_close_all"], "ObjectList": ["close"]})",
              R"({"name": "close", "active": false, "components": {"Button": {}}},
                 {"name": "Image", "components": {"MediaDisplay": {}},
                  "children": [{"name": "MediaPlayer", "components": {"MediaPlayer": {}}}, {"name": "Image_loading"}]})");
    Start();
    int destroyed = 0;
    VelKit::Notification::Listen("EVENT_VUDUDIV_VIDEO_DESTROY", [&](Args) { ++destroyed; });
    for (const std::string& name : {std::string("missing.mp4"), path}) {
        const size_t errors = logged.Errors().size();
        const Window window = Open("Video", name);
        // The button is inactive in the template, so opening the window is what shows it. Both
        // names log an error here, even the path of the film that exists.
        EXPECT_TRUE(window->Node()->Get("close")->IsActiveSelf());
        // errors was counted before the opening, so this index is the first error the window
        // logged.
        EXPECT_TRUE(Contains(logged.Errors().at(errors), name));
        if (name == path) DestroyNow(window->Node()->Get("Image/MediaPlayer"));
        VelKit::UIManager::DestroyUI(window);
        RunFrames();
    }
    EXPECT_EQ(destroyed, 1) << "Only a window that still has its player tells of its end";
}

}  // namespace
}  // namespace Halmora
