/*
 * Checks the config loader from the bottom up: text is cut into the rows of a RawTable, a Cell
 * converts its whole text or throws FormatError, and Load turns each row into a record and hands
 * it to sinks that fill maps, lists and groups. ConfigFiles supplies the table texts. Results are
 * mostly compared as one string, so content and order are checked together, and a failed load is
 * checked for what it had already stored as well as for its message.
 */
#include "fishing/config/loader.h"

#include <locale>

#include <gmock/gmock.h>

#include "fishing/config/columns.h"
#include "fishing/config/ondemand/boss_gifts.h"
#include "fishing/config/ondemand/bosses.h"
#include "fishing/config/ondemand/skins.h"
#include "fishing/config/profile.h"
#include "support/config_files.h"
#include "support/logged.h"

namespace {

using Fish::Config;
using namespace Platform;
using namespace Testing;
using namespace testing;

using namespace Fish::Tables;
using Fish::RawTable;

// A line becomes a row only if it has as many cells as the header: under two columns, "1\ta\t" has
// three cells and "note" has one, so both are dropped. Under a single column an empty line does
// fit and gives a row with an empty key. Carriage returns vanish even inside a cell, while spaces
// stay. Of two columns with one name, or two rows with one key, the last counts.
TEST(RawTables, KeepTheLinesThatFitTheHeader) {
    const struct {
        std::string text;
        std::string rows;
    } cases[] = {
        {"id\tname\r\n1\ta\rb\r\n", "1=ab;"},
        {"id\tname\n1\ta\t\nnote\n\n2\t b ", "2= b ;"},
        {"id\tname\tname\n1\ta\tb", "1=b;"},
        {"id\tname\n5\ta\n6\tb\n5\tc\n", "5=c;6=b;"},
        {"name\na\n\n", "a=a;=;"},
        {"id\tname", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::string rows;
        for (const Row& row : RawTable("t", text)) rows += fmt::format("{}={};", row.Key().Text(), row["name"].Text());
        EXPECT_EQ(rows, expected) << text;
    }
    const RawTable table("t", "id\tname\n5\ta\n6\tb");
    EXPECT_EQ(table.Find("6").value()["name"].Text(), "b");
    // Keys are compared as text at this level, so 06 does not find the row 6.
    EXPECT_FALSE(table.Find("06"));
}

TEST(Cells, ConvertWholeTokensInOneNumberFormat) {
    EXPECT_EQ(Cell(" +12 ").As<int32_t>(), 12);
    EXPECT_EQ(Cell("5000000000").As<int64_t>(), 5'000'000'000);
    EXPECT_EQ(Cell("1.5").As<float>(), 1.5f);
    // Commas are skipped before the decimal point, so this is -1200.5 times ten. A comma that
    // leads the number or follows the point fails, and an integer takes none at all.
    EXPECT_EQ(Cell("-1,200.5e1").As<float>(), -12005.0f);
    for (const char* text : {"", "1.5", "1,000", "12x", "5000000000"})
        EXPECT_THROW(Cell(text).As<int32_t>(), FormatError) << text;
    for (const char* text : {"", ",5", "1.5,0", "x"}) EXPECT_THROW(Cell(text).As<float>(), FormatError) << text;
}

/// The number format of a device set to a language that writes 1.234,5.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Cells, ReadShippedNumbersAlikeOnEveryDevice) {
    // The locale owns the new facet and deletes it, so no delete is needed here. The old locale is
    // kept and put back at the end because the global one would otherwise stay in force for later
    // tests in the process.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ConfigFiles files;
    files.SetTable("ct_emoji", "id skeleton_name dir_name play_time\n1 s d 1.5");
    Config::Init();
    EXPECT_EQ(Config::GetEmoji(1)->playTime, 1.5f);
    EXPECT_EQ(Config::CfgSkin::ParseStrToVec3("1.5,-2,0.25"), Vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(Config::CfgLegendTask::ConvertToFloat("2.5", 0), 2.5f);
    EXPECT_THAT(Config::CfgZhanShenGift2::StringToFloatList("1.5/-20", '/'), ElementsAre(1.5f, -20));
    // The comma remains a group separator under this locale, so the value is fifteen and not one
    // and a half.
    EXPECT_EQ(Cell("1,5").As<float>(), 15.0f);
    std::locale::global(before);
}

TEST(Cells, ListsFollowTheirRule) {
    const struct {
        ListRule rule;
        // Results for an empty cell, "3;;5" and "3;x", in the order they are read below; "fails"
        // stands for a FormatError.
        std::array<std::string_view, 3> emptyGapJunk;
    } cases[] = {
        {{}, {"fails", "fails", "fails"}},
        {kOptionalList, {"[]", "fails", "fails"}},
        {kSkipEmptyPieces, {"[]", "[3,5]", "fails"}},
        {kBadPieceIsZero, {"[0]", "[3,0,5]", "[3,0]"}},
        {kSkipBadPieces, {"[]", "[3,5]", "[3]"}},
    };
    for (const auto& [rule, expected] : cases) {
        const auto read = [rule = rule](std::string_view text) -> std::string {
            try {
                return Show(Cell(text).List<int32_t>(';', rule));
            } catch (const FormatError&) {
                return "fails";
            }
        };
        EXPECT_THAT(expected, ElementsAre(read(""), read("3;;5"), read("3;x")));
    }
    // An empty cell is one empty piece, which is a valid string though not a valid number, so the
    // default rule accepts it here.
    EXPECT_THAT(Cell("").List<std::string>(';'), ElementsAre(""));
}

// The map starts with 1=9 to show when it is emptied: BeforeRead clears it even if the file is
// missing, AfterRead once the file is read but before its rows are converted, and Never keeps it.
// Rows stored before a failing one stay. A missing column is noticed only when a row asks for it,
// so a bare header loads without error.
TEST(Loads, FollowTheirPoliciesAndSayWhereTheyFail) {
    using enum Duplicate;
    using enum Emptying;
    // 07 differs from 7 as text but is the same number, so the two rows first collide in the map,
    // where the Duplicate rule decides.
    const std::string repeated = "id n\n7 1\n8 2\n07 3";
    const struct {
        std::optional<std::string> text;
        Emptying emptying;
        Duplicate duplicate;
        std::string stored, error;
    } cases[] = {
        {repeated, BeforeRead, FirstWins, "7=1;8=2;", ""},
        {repeated, AfterRead, LastWins, "7=3;8=2;", ""},
        {repeated, Never, FirstWins, "1=9;7=1;8=2;", ""},
        {repeated, BeforeRead, Fails, "7=1;8=2;", R"(ct_t, line 4, column "id": the key "07" is there already)"},
        {"id n\n7 1\n\n8 x\n9 3", BeforeRead, Fails, "7=1;",
         R"(ct_t, line 4, column "n": "x" is not a 32-bit integer)"},
        {"id m\n7 1", AfterRead, Fails, "", R"(ct_t, line 2, column "n": the header has no such column)"},
        {"id m\n", AfterRead, Fails, "", ""},
        {std::nullopt, BeforeRead, Fails, "", "The configuration file ct_t is missing"},
        {std::nullopt, AfterRead, Fails, "1=9;", "The configuration file ct_t is missing"},
    };
    for (const auto& [text, emptying, duplicate, expectedStored, expectedError] : cases) {
        SCOPED_TRACE(text.value_or("no file"));
        ConfigFiles files;
        text ? files.SetTable("ct_t", *text) : files.Remove("ct_t");

        Fish::IdMap map{{1, 9}};
        std::string error;
        try {
            Load("ct_t", emptying, Map(map, kRowKey, duplicate), [](const Row& row) { return row["n"].As<int32_t>(); });
        } catch (const Error& failure) {
            error = failure.what();
        }
        std::string stored;
        for (const auto& [key, value] : map) stored += fmt::format("{}={};", key, value);
        EXPECT_EQ(stored, expectedStored);
        EXPECT_EQ(error, expectedError);
    }
}

}  // namespace

namespace {

struct Entry {
    int32_t group = 0;
    int32_t n = 0;
};

std::string ShowEach(const auto& map) {
    std::string shown;
    for (const auto& [key, value] : map) shown += fmt::format("{}={};", key, Show(value));
    return shown;
}

TEST(Loads, ShareEachRecordAmongItsListsMapsAndGroups) {
    ConfigFiles files;
    // Key 8 appears twice with the same text, so the later row has replaced the earlier one before
    // a sink sees it. That is why group 2 gets 21 and not 20 even under FirstWins.
    files.SetTable("ct_t", "id g n\n7 1 10\n8 2 20\n9 1 30\n8 2 21");
    Fish::RowList<Entry> list, large;
    Fish::RowMap<int32_t, Entry> byId;
    Fish::RowGroups<int32_t, Entry> byGroup;
    OrderedMap<int32_t, std::shared_ptr<std::vector<int32_t>>> numbersByGroup;
    Fish::IdMap firstOfGroup;
    const auto sinks = All(List(list), Map(byId), Groups(byGroup, "g"), Groups(numbersByGroup, "g", &Entry::n),
                           Map(firstOfGroup, "g", Duplicate::FirstWins, &Entry::n),
                           Where([](const Entry& entry) { return entry.n > 15; }, List(large)));

    // The second round must give the same results, which shows that a load replaces what the sinks
    // held instead of adding to it.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        Load("ct_t", sinks, [](const Row& row) { return Entry{.group = row["g"], .n = row["n"]}; });
        EXPECT_EQ(Show(list), "[{1,10},{2,21},{1,30}]");
        EXPECT_EQ(ShowEach(byId), "7={1,10};8={2,21};9={1,30};");
        EXPECT_EQ(ShowEach(byGroup), "1=[{1,10},{1,30}];2=[{2,21}];");
        EXPECT_EQ(ShowEach(numbersByGroup), "1=[10,30];2=[21];");
        EXPECT_EQ(ShowEach(firstOfGroup), "1=10;2=21;");
        EXPECT_EQ(Show(large), "[{2,21},{1,30}]");
    }
    // Entry has no equality operator, so these lines compare pointers: the sinks share one record
    // rather than hold copies.
    EXPECT_EQ(byId.at(9), list.back());
    EXPECT_EQ(byGroup.at(1)->back(), large.back());
}

}  // namespace
