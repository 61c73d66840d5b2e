/*
 * Checks the lookups of the course's configuration and the download of its audio packs, one zip
 * archive per level. The Packs fixture serves a small good archive for each path under the audio
 * folder, and single tests replace the reply for level 6. A download runs as a queue that reports
 * one success or failure through OnAudioDownloadComplete, which the fixture collects in ends.
 * Tests wait for the queue to finish with Succeeds and then read from Present which levels have a
 * pack.
 */
#include <zip.h>

#include "course_fixture.h"
#include "framework/core/timer.h"
#include "mahjong/features/course/baodian_module.h"
#include "platform/host/host.h"
#include "platform/scene/frame_loop.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "support/http_server.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;
using Config = BaodianConfigManager;

TEST_F(CourseTest, AnswersLookupsInTheOrderOfItsFiles) {
    EXPECT_THROW(Config::GetAllSection(), NullError);
    LoadCourse();
    // The file claims 99 levels, but the count comes from the levels themselves: 1 to 8 and 20
    // make 9.
    EXPECT_EQ(Config::GetSectionModel(1)->LevelCount, 9);
    EXPECT_EQ(Config::GetNextLevel(*Config::GetLevelModel(8))->Level, 20);
    EXPECT_FALSE(Config::GetNextLevel(*Config::GetLevelModel(20)));
    // Level 6 has two dramas, and the one without tiles is left out.
    ASSERT_EQ(Config::GetDramasByLevel(6).size(), 1u);
    EXPECT_EQ(Config::GetDramasByLevel(6)[0].Sn, 2);
    // The action with Par "3" has Id 1, although the file lists it second.
    EXPECT_EQ(Config::GetDramaAction(1, 1).at(0).Par, "3");
}

class Packs : public CourseTest {
protected:
    Packs() {
        LoadCourse();
        Deployment::Use({{"hall", JsonObject{{"courseAudioHost", server.Url()}}}});
        Host::Set("freeSpace", "400");
        server.Serve("/zentil/baodian/audio/*", Archive({"1.mp3"}));
        Notification::Listen(ModuleEvent::OnAudioDownloadComplete,
                             [this](Args args) { ends.push_back(args[0].As<bool>()); });
    }
    ~Packs() override { FrameLoop::ShutDown(); }

    std::string Archive(const std::vector<std::string>& names) const {
        const std::string file = data.root / "made.zip";
        // ZIP_TRUNCATE lets a second call start from an empty archive instead of adding to the
        // last one. libzip reads the sources in zip_close, so the buffer must live until then, as
        // the literal does.
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names)
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "la", 2, 0), 0);
        zip_close(archive);
        return std::string(AsChars(Files::Read(file)));
    }

    static std::string PathOf(int level) { return fmt::format("/zentil/baodian/audio/{}.zip", level); }

    // Waits for the queue to end and gives the latest result. at() throws if no result was ever
    // reported.
    bool Succeeds() {
        EXPECT_TRUE(RunUntil(std::not_fn(&BaodianModule::Downloading)));
        return ends.at(ends.size() - 1);
    }

    static std::vector<int> Present() {
        std::vector<int> levels;
        std::ranges::copy_if(std::array{5, 6, 7, 8, 9, 20}, std::back_inserter(levels), &BaodianModule::HasPack);
        return levels;
    }

    HttpServer server;
    std::vector<bool> ends;
};

TEST_F(Packs, ComeThreeAtATimeWithinTheChapterAndOnlyWithRoom) {
    Host::Set("freeSpace", "399");
    BaodianModule::TryDownloadAudio(8);
    EXPECT_FALSE(BaodianModule::Downloading());

    Host::Set("freeSpace", "400");
    BaodianModule::TryDownloadAudio(8);
    // The queue for 8 is still running, so this request is dropped, and level 9 is missing from
    // the list below.
    BaodianModule::TryDownloadAudio(9);
    EXPECT_TRUE(Succeeds());
    EXPECT_EQ(Present(), (std::vector{8, 20}));

    // This asks for 6, 7 and 8. Level 8 is already there, so two requests join the earlier two,
    // which makes four.
    BaodianModule::FirstDownloadAudio();
    EXPECT_TRUE(Succeeds());
    EXPECT_EQ(Present(), (std::vector{6, 7, 8, 20}));
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(Files::ReadText(data.writable + "/baodian_audio/7/1.mp3"), "la");
}

TEST_F(Packs, ABadArchiveLeavesNothingAndCanBeTriedAgain) {
    const std::string good = Archive({"1.mp3"});
    // The replies are a missing file, an archive cut off before the directory at its end, an entry
    // that climbs out of its folder, and an entry that needs a file as its parent folder.
    const HttpServer::Reply bad[] = {
        {.status = 404},
        {.body = good.substr(0, good.size() / 2)},
        {.body = Archive({"1.mp3", "../../escaped.mp3"})},
        {.body = Archive({"1.mp3", "1.mp3/stuck.mp3"})},  // Its first file is written, and its second cannot be.
    };
    // What a run that was killed left half unpacked goes as well.
    Files::WriteText(data.writable + "/baodian_audio/unpacking/7/1.mp3", "la");
    for (const HttpServer::Reply& reply : bad) {
        server.On(PathOf(6), reply);
        BaodianModule::TryDownloadAudio(6);
        EXPECT_FALSE(Succeeds());
        EXPECT_EQ(Present(), std::vector<int>{});
        // Searches the whole data root, so an escaped or half unpacked file would show up wherever
        // it landed.
        EXPECT_EQ(Files::List(data.root.Path(), "*.mp3", Files::Depth::All), std::vector<std::string>{});
    }
    server.Serve(PathOf(6), good);
    BaodianModule::TryDownloadAudio(6);
    EXPECT_TRUE(Succeeds());
    EXPECT_EQ(Present(), (std::vector{6, 7, 8}));
}

TEST_F(Packs, AnEarlierQueueCannotEndALaterOne) {
    // Level 6 never answers, which keeps the second queue below open for as long as the test
    // needs.
    server.On(PathOf(6), {.hangs = true});
    BaodianModule::TryDownloadAudio(9);
    const auto firstTimer = VelKit::Timer::TimerEvents().back();
    EXPECT_EQ(firstTimer->TimerSpace, 15);
    // Fires the timeout by hand, and the first queue ends as failed at once.
    firstTimer->CallBackTimer();
    EXPECT_EQ(ends, std::vector{false});

    BaodianModule::FirstDownloadAudio();
    // Level 9 belongs to the first queue, so its pack arrives although that queue has already
    // ended.
    ASSERT_TRUE(RunUntil([] { return BaodianModule::HasPack(9); }));
    // The old timer fires once more while the second queue runs, and must neither end that queue
    // nor report again.
    firstTimer->CallBackTimer();
    EXPECT_TRUE(BaodianModule::Downloading());
    EXPECT_EQ(ends, std::vector{false});
}

}  // namespace
}  // namespace Halmora
