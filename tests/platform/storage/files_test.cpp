#include "platform/storage/files.h"

#include <gmock/gmock.h>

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

TEST(Files, JoinOnlyNamesThatStayInside) {
    EXPECT_EQ(Files::JoinInside("/data", "./a\\..b//c"), "/data/a/..b/c");
    for (const char* name : {"", ".", "..", "/etc/passwd", "\\a", "C:\\a", "a/../../b", "a\\..\\..\\b"}) {
        EXPECT_THROW(Files::JoinInside("/data", name), ArgumentError) << name;
    }
    EXPECT_THROW(Files::JoinInside("/data", std::string_view("..\0x", 4)), ArgumentError);
}

}  // namespace
}  // namespace Platform
