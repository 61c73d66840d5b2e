/*
 * Turns JSON text into described structs and back. The Boost descriptions name the members to
 * fill, including those of a base, and nested records, lists and maps are handled by recursion. An
 * error therefore carries the path down to the wrong value.
 */
#include "platform/json/record.h"

#include <gmock/gmock.h>

#include "platform/core/ordered_map.h"

namespace Platform {
namespace {

using namespace testing;

enum class Suit { Dots, Bamboo };

struct Item {
    int64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id))

struct Reward : Item {
    int count = 1;
    float odds = 0;
    bool default_ = false;
    Suit suit = Suit::Dots;
    std::string name = "coin";
    std::optional<std::string> note;
    std::vector<std::shared_ptr<Reward>> extras;
    OrderedMap<int, std::vector<bool>> seats;
    Json raw;
};
BOOST_DESCRIBE_STRUCT(Reward, (Item), (count, odds, default_, suit, name, note, extras, seats, raw))

TEST(Record, SurvivesARoundTrip) {
    // The text is compared whole, so it follows the described order with the base's id first. The
    // key of default_ has no underscore, and seats keep 3 before 1.
    const std::string text = R"({"id":9007199254740993,"count":2,"odds":0.1,"default":true,"suit":1,"name":"鱼",)"
                             R"("note":null,"extras":[null],"seats":{"3":[true],"1":[]},"raw":{"k":[1.5]}})";
    const auto reward = ParseRecord<Reward>(text);
    EXPECT_EQ(reward.id, 9007199254740993);
    EXPECT_EQ(reward.suit, Suit::Bamboo);
    EXPECT_THAT(reward.seats.at(3), ElementsAre(true));
    EXPECT_EQ(WriteRecord(reward), text);
}

TEST(Record, SkipsUnknownMembersAndKeepsDefaults) {
    // An absent member keeps its default, but null overwrites it: name becomes empty, not "coin".
    // An empty note is still a note, unlike an absent one.
    const auto reward = ParseRecord<Reward>(R"({"other":[],"odds":2,"name":null,"seats":null,"extras":[{"note":""}]})");
    EXPECT_EQ(reward.count, 1);
    EXPECT_EQ(reward.odds, 2);
    EXPECT_EQ(reward.name, "");
    EXPECT_EQ(reward.note, std::nullopt);
    EXPECT_EQ(reward.extras.at(0)->name, "coin");
    EXPECT_EQ(reward.extras.at(0)->note, "");
}

TEST(Record, NamesThePlaceOfAWrongType) {
    // 2147483648 is one more than a 32-bit int can hold.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count":"1"})", "count: "},
        {R"({"count":1.5})", "count: "},
        {R"({"count":null})", "count: "},
        {R"({"count":2147483648})", "count: "},
        {R"({"seats":{"east":[]}})", "seats.east: "},
        {R"({"extras":[{},{"name":5}]})", "extras[1].name: "},
        {"[]", "Expected an object"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { ParseRecord<Reward>(text); }, ThrowsMessage<TypeError>(StartsWith(place)));
    }
}

}  // namespace
}  // namespace Platform
