#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "support/temp_dir.h"

namespace Platform {
namespace {

using namespace testing;

TEST(Files, MakeTheirFoldersAndLeaveNoDrafts) {
    const Testing::TempDir dir;
    Files::WriteText(dir / "a/one.txt", "\xEF\xBB\xBFhall");
    Files::Append(dir / "a/one.txt", AsBytes("!"));
    Files::Copy(dir / "a/one.txt", dir / "b/two.lua");
    Files::Move(dir / "b/two.lua", dir / "a/c/[3].lua");
    EXPECT_THAT([&] { Files::WriteText(dir / "a", "over a folder"); }, ThrowsMessage<IoError>(HasSubstr(dir / "a")));
    EXPECT_THAT([&] { Files::Read(dir / "none"); }, ThrowsMessage<IoError>(HasSubstr(dir / "none")));

    EXPECT_EQ(Files::ReadText(dir / "a/c/[3].lua"), "hall!");
    EXPECT_THAT(Files::List(dir.Path(), "*", Files::Depth::All), ElementsAre(dir / "a/c/[3].lua", dir / "a/one.txt"));
    EXPECT_THAT(Files::List(dir / "a/c", "[?].*"), SizeIs(1));
    EXPECT_THAT(Files::ListFolders(dir.Path()), ElementsAre(dir / "a", dir / "b"));
}

// A kill between the write of a draft and its rename leaves the draft, which the next start deletes, unless a writer
// that still runs has just changed it.
TEST(Files, DeleteTheDraftsThatAKillLeft) {
    namespace fs = std::filesystem;
    const Testing::TempDir dir;
    const auto start = fs::file_time_type::clock::now();
    const std::string draft = ".0123456789abcdef0123456789abcdef.tmp";
    for (const auto& [name, age] :
         std::initializer_list<std::pair<std::string, int>>{{draft, 60},
                                                            {"a/b/" + draft, 60},
                                                            {"a/" + draft.substr(0, 20) + ".tmp", 60},
                                                            {"a/kept.tmp", 60},
                                                            {"a/" + draft + ".json", 60},
                                                            {"b/" + draft, -60}}) {
        Files::WriteText(dir / name, "half");
        fs::last_write_time(dir / name, start - std::chrono::seconds(age));
    }
    Files::DeleteDrafts(dir.Path(), start);
    Files::DeleteDrafts(dir / "missing", start);

    EXPECT_THAT(Files::List(dir.Path(), "*", Files::Depth::All),
                ElementsAre(dir / ("a/" + draft.substr(0, 20) + ".tmp"), dir / ("a/" + draft + ".json"),
                            dir / "a/kept.tmp", dir / ("b/" + draft)));
}

// The app checks the room before it downloads, so a folder that it may not write in must have none. A child process
// checks it, as someone other than the superuser, for whom no folder is closed.
TEST(Files, HaveNoRoomWhereTheyMayNotBeWritten) {
    const Testing::TempDir dir;
    Files::CreateFolder(dir / "closed");
    std::filesystem::permissions(dir / "closed", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_GT(Files::FreeSpace(dir.Path()), 0u);
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = 65534;
            if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
            _exit(Files::FreeSpace(dir / "closed") == 0 ? 0 : 1);
        },
        ExitedWithCode(0), "");
}

TEST(Files, JoinOnlyNamesThatStayInside) {
    EXPECT_EQ(Files::JoinInside("/data", "./a\\..b//c"), "/data/a/..b/c");
    for (const char* name : {"", ".", "..", "/etc/passwd", "\\a", "C:\\a", "a/../../b", "a\\..\\..\\b"}) {
        EXPECT_THROW(Files::JoinInside("/data", name), ArgumentError) << name;
    }
    EXPECT_THROW(Files::JoinInside("/data", std::string_view("..\0x", 4)), ArgumentError);
}

}  // namespace
}  // namespace Platform
