/*
 * Rebuilds files from an old folder and an archive of patches, and checks which entries are made,
 * skipped, reported or refused. Run writes the description and the archive, drives the merge to
 * its end and keeps its last progress and its failures. The sample patch is a 32-byte SHA-256 of
 * the result, 8 bytes that add "red" and 13 that copy " fish" from offset 3 of "big fish swim".
 */
#include "platform/packages/merge.h"

#include <gtest/gtest.h>

#include "fishing/shell/boot/lib_c.h"
#include "platform/crypto/digest.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/temp_dir.h"

namespace Testing {
namespace {

using namespace Fish;
using namespace Platform;
using namespace std::string_literals;

class Merge : public testing::Test {
protected:
    Merge() {
        root.Write("old/a.txt", "big fish swim");
        Files::CreateFolder(root / "new");
    }

    void Run(std::string_view description, std::string_view archive) {
        RoutineGroup routines;
        const RoutineHandle merging = routines.Start(LibC::MergeAsync(
            root / "old", root.Write("list.json", description), root.Write("slices", archive), root / "new",
            [&](float now) { progress = now; }, [&](const std::vector<std::string>& files) { failed = files; }));
        ASSERT_TRUE(RunUntil([&] { return !merging.IsRunning(); }));
    }

    // 53 bytes: add "red", then copy five bytes from the third of reference 0.
    const std::string redFish =
        std::string(AsChars(Sha256(AsBytes("red fish")))) + "A\3\0\0\0red"s + "C\0\0\0\0\3\0\0\0\5\0\0\0"s;

    TempDir root;
    Logged logged;
    float progress = 0;
    // Holds a value only if the merge called its failure callback; even an empty list counts as
    // failure.
    std::optional<std::vector<std::string>> failed;
};

TEST_F(Merge, MakesTheFilesWhoseReferencesAreThere) {
    // The entry "skipped" lacks its reference but still uses up its 10 bytes, so "sub/one" starts
    // at 10 and "two" at 63. A missing reference is a warning, not a failure.
    Run(R"([["gone.txt=1", "a.txt=2"], ["skipped", 10, 0], ["sub/one", 53, 1], ["stray", 0, 2], ["two", 53, 1]])",
        "0123456789" + redFish + redFish);
    EXPECT_EQ(Files::ReadText(root / "new/sub/one"), "red fish");
    EXPECT_EQ(Files::List(root / "new"), std::vector{root / "new/two"});
    EXPECT_EQ(logged.Warnings(), std::vector{"merge - missing ref files: 0"s});
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(failed);
}

TEST_F(Merge, ReportsAFileWhoseReferenceHasChanged) {
    root.Write("old/b.txt", "big crab swim");
    // From b.txt the same patch yields "red crab", which does not match the stored digest. The bad
    // file is removed and the good one stays.
    Run(R"([["a.txt=", "b.txt="], ["good", 53, 0], ["bad", 53, 1]])", redFish + redFish);
    EXPECT_EQ(failed, std::vector{root / "new/bad"});
    EXPECT_EQ(Files::List(root / "new"), std::vector{root / "new/good"});
    EXPECT_LT(progress, 1);
    EXPECT_EQ(logged.Errors().size(), 1);
}

TEST_F(Merge, RefusesWhatLeavesItsFolderOrTheArchive) {
    for (const char* description :
         {R"([["a.txt="], ["../out", 53, 0]])", R"([["../old/a.txt="], ["one", 53, 0]])",
          R"([["a.txt="], ["one", 54, 0]])", R"([["a.txt="], ["one", -1, 0]])", "[]", "junk"}) {
        SCOPED_TRACE(description);
        // Cleared each round, or an earlier refusal would hide a description that was accepted.
        failed.reset();
        Run(description, redFish);
        EXPECT_TRUE(failed);
    }
    EXPECT_EQ(progress, 0);
    EXPECT_TRUE(Files::List(root / "new").empty() && !Files::Exists(root / "out"));

    // The archive from the last Run has 53 bytes, so offset 1 with size 53 passes its end. Size 50
    // fits, but cuts the 13-byte copy step down to 10.
    EXPECT_EQ(merge(root / "old", "a.txt=", root / "slices", 1, 53, root / "new/one"), MergeStatus::Refused);
    EXPECT_EQ(merge(root / "old", "a.txt=", root / "slices", 0, 50, root / "new/one"), MergeStatus::Damaged);
}

}  // namespace
}  // namespace Testing
