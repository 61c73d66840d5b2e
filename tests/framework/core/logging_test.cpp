/*
 * Exercises the log from formatting a line to getting it onto the disk, and then the settings
 * store, which reports a failed write through that log. Lines are held in memory, from whatever
 * thread they come, until FlushLog or a large enough pile writes them to log.txt in the writable
 * folder. Init decides whether the existing file is continued or emptied. The file tests read
 * log.txt back and take it apart to show that no line is lost, torn or out of order within its
 * thread.
 */
#include "framework/core/logging.h"

#include <csignal>
#include <map>
#include <numeric>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "framework/core/serialize_data.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"
#include "support/logged.h"
#include "support/temp_dir.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::MatchesRegex, testing::Pair;

const std::string kTime = R"(\[[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}\])";

TEST(Logging, FormatsOrAppendsItsArgumentsAndNeverFails) {
    const Testing::Logged logged;
    // Logged while the console switch is still off, so it must be missing from the lines expected
    // below.
    VAZizev::Log("silent");
    VAZizev::IsOutputConsole = true;
    VAZizev::Log("seat {0} of {1}", 5, "six");
    // Without a placeholder in the text the arguments are appended, joined by commas, which gives
    // "seats1,True".
    VAZizev::Log("seats", 1, true);
    VAZizev::Log("{0} stays");
    // The outer braces of the JSON make this an invalid format. The text then comes out unchanged
    // and the argument is dropped, instead of an error reaching the caller.
    VAZizev::Log(R"({"a": {0}})", 1);
    VAZizev::LogError("bad");

    EXPECT_THAT(logged.Infos(), ElementsAre(EndsWith("]seat 5 of six"), EndsWith("]seats1,True"),
                                            EndsWith("]{0} stays"), EndsWith(R"(]{"a": {0}})")));
    EXPECT_THAT(logged.Errors(), ElementsAre(MatchesRegex("Error" + kTime + "bad")));
}

TEST(Logging, KeepsLinesUntilTheFlushAndStartsAFreshFileOnAnotherDay) {
    const Testing::TempData data;
    const std::string file = data.writable + "/log.txt";
    Files::WriteText(file, "earlier\n");

    // Logged and flushed before Init, this line must still turn up in the file once Init has run
    // and a later flush writes it.
    VAZizev::LogWarning("one");
    VAZizev::FlushLog();
    VAZizev::Init();
    std::jthread([] { VAZizev::Log("two"); }).join();
    EXPECT_EQ(Files::ReadText(file), "earlier\n");
    VAZizev::FlushLog();
    EXPECT_THAT(Files::ReadText(file),
                MatchesRegex("earlier\n" + kTime + "\\[Warning\\]one\n\n" + kTime + "\\[Info\\]two\n\n"));

    // 36 hours after the file's creation is another calendar day whatever the hour it was created,
    // so Init has to empty it.
    Clock::UseSteppedTime(Files::CreationTime(file) + 36 * 3600 * 1000);
    VAZizev::Init();
    EXPECT_EQ(Files::ReadText(file), "");
}

TEST(Logging, WritesOutLinesThatPileUpWithoutAFlush) {
    const Testing::TempData data;
    const std::string file = data.writable + "/log.txt";
    VAZizev::Init();
    const std::string filler(100, 'x');
    const auto logFrom = [&filler](const std::string& thread) {
        for (int line = 0; line < 500; line++) VAZizev::Log("{0} {1} {2}", thread, line, filler);
    };
    // Thread a ends before b and c start. Those two run side by side and are joined at the closing
    // brace, so all 1500 lines have been logged before the file is read.
    std::jthread(logFrom, "a").join();
    { const std::jthread b(logFrom, "b"), c(logFrom, "c"); }

    EXPECT_NE(Files::ReadText(file), "") << "150 kB are not all held in memory";
    VAZizev::FlushLog();
    std::map<std::string, std::vector<int>> lines;
    for (const std::string& entry : Split(Files::ReadText(file), "\n\n")) {
        if (entry.empty()) continue;
        // The time stamp "[hh:mm:ss.mmm]" fills positions 0 to 13. A search from 14 therefore
        // finds the bracket that closes the level tag, and the message begins right after it.
        const std::vector<std::string> words = Split(entry.substr(entry.find(']', 14) + 1), ' ');
        ASSERT_EQ(words.size(), 3U) << entry;
        EXPECT_EQ(words[2], filler);
        lines[words[0]].push_back(Parse<int>(words[1]));
    }
    // Each thread must have left exactly 0 to 499 in rising order; how the lines of b and c
    // interleave is left open.
    std::vector<int> each(500);
    std::iota(each.begin(), each.end(), 0);
    EXPECT_THAT(lines, ElementsAre(Pair("a", each), Pair("b", each), Pair("c", each)));
}

TEST(Logging, GoesOnFromWhereAWriteOnAFullDiskStopped) {
    const Testing::TempData data;
    const std::string file = data.writable + "/log.txt";
    VAZizev::Init();
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit unlimited = room;
    // Going over the file size limit raises this signal, which ends the process by default.
    // Ignored, it lets the write fail with an error code that the log can turn into an IoError.
    std::signal(SIGXFSZ, SIG_IGN);
    // 400 lines of more than 100 bytes each make over 40 kB, so the limit of 10000 bytes is
    // reached long before the last one.
    room.rlim_cur = 10000;
    setrlimit(RLIMIT_FSIZE, &room);
    const std::string filler(100, 'x');
    for (int line = 0; line < 400; line++) VAZizev::Log("{0} {1}", line, filler);
    EXPECT_THROW(VAZizev::FlushLog(), IoError);
    EXPECT_EQ(Files::Size(file), 10000U) << "the full disk held what fitted";

    setrlimit(RLIMIT_FSIZE, &unlimited);
    // The first part of the data is already in the file and may end in the middle of a line. This
    // flush has to resume at that very byte: starting over would repeat lines, and skipping ahead
    // would tear one.
    VAZizev::FlushLog();
    std::vector<int> lines;
    for (const std::string& entry : Split(Files::ReadText(file), "\n\n")) {
        if (entry.empty()) continue;
        const std::vector<std::string> words = Split(entry.substr(entry.find(']', 14) + 1), ' ');
        ASSERT_EQ(words.size(), 2U) << entry;
        EXPECT_EQ(words[1], filler);
        lines.push_back(Parse<int>(words[0]));
    }
    std::vector<int> each(400);
    std::iota(each.begin(), each.end(), 0);
    EXPECT_EQ(lines, each) << "every line once, whole, in order";
}

TEST(SerializeData, StoresBoolsAsIntegersAndOnlyLogsAFailedWrite) {
    const Testing::TempData data;
    const Testing::Logged logged;
    VAZizev::IsOutputConsole = true;
    SerializeData::SaveBool("on", true);
    SerializeData::SaveInt("two", 2);
    // NaN cannot be stored. The call logs the failure instead of throwing, and reading the key
    // later gives the caller's default of 0.5.
    SerializeData::SaveFloat("nan", NAN);

    EXPECT_EQ(SerializeData::GetInt("on"), 1);
    // The key exists, so the default of true is not used, and a stored 2 does not count as true.
    EXPECT_FALSE(SerializeData::GetBool("two", true));
    EXPECT_TRUE(SerializeData::GetBool("absent", true));
    EXPECT_EQ(SerializeData::GetFloat("nan", 0.5f), 0.5f);
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("SetFloat Exception e: ")));
    EXPECT_THAT(Files::ReadText(data.writable + "/settings.json"), HasSubstr(R"("two": 2)"))
        << "a write is on the disk before the frame ends";
}
