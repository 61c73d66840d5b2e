/*
 * Plays a small generated film through the video player and recognises frames by their colour and
 * sound by its pitch. The fixture writes the film to a temporary folder and collects the player's
 * events; each test then opens it from disk or from a local server. Loading and playing go on
 * across frames, so the tests run frames until the expected state appears.
 */
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/media/video_codecs.h"
#include "platform/media/video_player.h"
#include "platform/render/gpu.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/sound.h"
#include "support/temp_dir.h"

namespace Platform {
namespace {

using Testing::RunUntil;

/// Two seconds at ten frames a second. The lower half grows redder by 12 with each frame; the upper half is blue.
struct Videos : Testing::PixelTest {
    Videos() {
        const auto draw = [](int frame) {
            Picture picture(32, 32);
            // Row 0 is the bottom one, so the first 512 pixels, 16 rows of 32, are the lower half.
            // Frame 15 gets a red of 180 there.
            for (int pixel = 0; pixel < 32 * 32; ++pixel)
                picture.At(pixel % 32, pixel / 32)[pixel < 512 ? 0 : 2] = pixel < 512 ? frame * 12 : 255;
            return picture;
        };
        VideoCodecs::Get().Write({10, 20, draw, Testing::Tone(440, 2)}, path);
        player->events += [this](MediaEvent event) { events.push_back(event); };
    }

    // Undoes the colouring: a red of 180 gives 180 / 12 = 15. Rounding absorbs compression errors
    // of less than 6 levels. Without a texture the result is -1, which matches no frame.
    int ShownFrame() const {
        return player->GetTexture() ? RoundToInt(player->GetTexture()->GetPixel(16, 4).r * 255 / 12) : -1;
    }

    Testing::TempDir folder;
    std::string path = folder / "film.mp4";
    Ref<VideoPlayer> player = SceneObject::Create()->AddComponent<VideoPlayer>();
    std::vector<MediaEvent> events;
};

TEST_F(Videos, AnnounceTheirFirstFrameThenSeekAndPlayToTheEnd) {
    ASSERT_TRUE(player->Open(path, false));
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_GT(player->GetTexture()->GetPixel(16, 28).b, 0.9f);
    EXPECT_NEAR(player->Duration(), 2, 0.05);

    // At ten frames a second, frame 15 covers 1.5 to 1.6 seconds.
    player->Seek(1.55);
    EXPECT_TRUE(RunUntil([&] { return ShownFrame() == 15; }));

    player->SetVolume(0.5f);
    player->SetRate(2);
    player->Play();
    // Double rate raises the 440 Hz tone to 880 Hz.
    EXPECT_NEAR(Testing::Level(Testing::Listen(), 880), 0.18, 0.08);

    // The 0.45 seconds left after the seek take about 0.225 at double rate, so an earlier end
    // would mean that the rest was skipped.
    const double start = Clock::UnscaledTime();
    ASSERT_TRUE(RunUntil([&] { return events.size() == 2; }));
    EXPECT_GT(Clock::UnscaledTime() - start, 0.2);
    EXPECT_EQ(events, std::vector({MediaEvent::FirstFrameReady, MediaEvent::FinishedPlaying}));
    EXPECT_EQ(ShownFrame(), 19);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Videos, StreamFromAnAddressIntoATargetTexture) {
    Testing::HttpServer server;
    server.Serve("/film.mp4", std::string(AsChars(Files::Read(path))));
    bool isPrepared = false;
    player->prepared += [&] { isPrepared = true; };
    player->targetTexture = Make<RenderTexture>(TargetShape{8, 8});
    player->url = server.Url("/film.mp4");
    player->Prepare();

    ASSERT_TRUE(RunUntil([&] { return isPrepared; }));
    Gpu::SetTarget(player->targetTexture);
    // Row 7 is the top of the small target, where the film is blue.
    EXPECT_GT(Gpu::ReadPixels(4, 7, 1, 1).pixels[2], 230);
}

TEST_F(Videos, FailByNameAndCloseWithoutWaitingForASilentServer) {
    const Testing::Logged logged;
    EXPECT_FALSE(player->Open(path + ".missing", true));
    Files::WriteText(path, "not a video");
    ASSERT_TRUE(player->Open(path, true));
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events.front(), MediaEvent::Error);
    EXPECT_TRUE(Contains(logged.Errors().at(0), "film.mp4"));

    Testing::HttpServer server;
    server.On("/silent", {.hangs = true});
    player->Open(server.Url("/silent"), true);
    // Waiting for the request makes sure that the player is destroyed while a load is under way.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    DestroyNow(player->Node());
    EXPECT_EQ(logged.Errors().size(), 1u);
}

}  // namespace
}  // namespace Platform
