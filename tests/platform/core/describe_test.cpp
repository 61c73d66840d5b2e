/*
 * Exercises the run-time descriptions of C++ types: values that convert on request, classes found
 * by name, overloads picked from the arguments, and views onto the fields of an object. The
 * bindings below describe a small enum and class, and the tests then reach those types through
 * Value, Class and the view types. Conversions between numbers are lenient and others are strict,
 * and the choice of overload depends on that.
 */
#include "platform/core/describe.h"

#include <gmock/gmock.h>

#include "platform/core/ordered_map.h"
#include "platform/json/json.h"

namespace Platform {
namespace {

using testing::ElementsAre;

enum class Suit { Bamboo = 1, Circle = 2 };

struct Named {
    std::string name;
};
// Stands before Named among the bases of Player, so the Named part does not start at the address
// of the Player. A cast that forgets to adjust the pointer would then read the wrong bytes.
struct Padding {
    int64_t unused = 0;
};
struct Player : Padding, Named {
    Player() = default;
    explicit Player(std::string given) { name = std::move(given); }

    std::vector<int> tiles;
    OrderedMap<std::string, int64_t> balances;
    Chain<int> onWin;
};

const Bindings kBindings([] {
    DescribeEnum<Suit>("Suit", {{"Bamboo", Suit::Bamboo}, {"Circle", Suit::Circle}});
    Describe<Named>("Named").Field("name", &Named::name);
    Describe<Player, Named>("Player")
        .Constructor<std::string>()
        .Field("tiles", &Player::tiles)
        .Field("balances", &Player::balances)
        .State("onWin", &Player::onWin)
        .Method("Say", [](Player&, int) { return "integer"; })
        .Method("Say", [](Player&, float) { return "number"; })
        .Method("Say", [](Player&, const std::string& text, int times) { return fmt::format("{}x{}", text, times); },
                {2})
        .Method("Say", [](Player&, const Named& other) { return other.name; })
        .Method("Count", [](Player&, Suit, Args rest) { return rest.size(); });
});

TEST(Values, ConvertNumbersButNothingElseSilently) {
    // Conversion to an integer drops the fraction, but a number out of range or NaN throws below
    // instead of being clamped.
    EXPECT_EQ(Value(2.9).As<int>(), 2);
    EXPECT_EQ(Value(INT64_MAX).As<int64_t>(), INT64_MAX);
    EXPECT_EQ(Value(2).As<Suit>(), Suit::Circle);
    EXPECT_EQ(Value(Suit::Circle).ToString(), "Circle");
    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_EQ(Value().As<std::optional<std::string>>(), std::nullopt);
    EXPECT_TRUE(Value(Ref<Object>()).IsNone());
    // The float is written by its own shortest digits; widened to double first, it would show as
    // 0.10000000149011612.
    EXPECT_EQ(WriteJson(Value(Value::Array{1, "a", 0.1f}).As<Json>()), R"([1,"a",0.1])");

    EXPECT_THROW(Value("3").As<int>(), TypeError);
    EXPECT_THROW(Value(1e10).As<int>(), OverflowError);
    EXPECT_THROW(Value(NAN).As<int>(), OverflowError);
    EXPECT_THROW(Value().As<Named&>(), TypeError);
    EXPECT_THROW(Value(Make<Object>()).As<std::shared_ptr<Player>>(), TypeError);
    EXPECT_THROW(Args({1})[1], IndexError);
}

TEST(Descriptions, ChooseOverloadsByCountAndType) {
    const Class& type = *Class::Find("Player");
    const Value player = type.Create({"Lin"});

    EXPECT_EQ(type.Call(player, "Say", {1}), Value("integer"));
    EXPECT_EQ(type.Call(player, "Say", {1.5}), Value("number"));
    EXPECT_EQ(type.Call(player, "Say", {"hi"}), Value("hix2"));
    EXPECT_EQ(type.Call(player, "Say", {"hi", 3}), Value("hix3"));
    EXPECT_EQ(type.Call(player, "Say", {player}), Value("Lin"));
    // A plain number is accepted where an enum is declared, and it is not counted among the rest.
    EXPECT_EQ(type.Call(player, "Count", {1}), Value(0));
    EXPECT_EQ(type.Call(player, "Count", {Suit::Bamboo, 1, 2, 3}), Value(3));
    // C++ would turn a bool into an int without a word; here it matches no overload.
    EXPECT_THROW(type.Call(player, "Say", {true}), ArgumentError);
    EXPECT_THROW(type.Call(Value(Named{}), "Say", {1}), TypeError);
}

TEST(Descriptions, GiveLiveViewsThatKeepTheirOwner) {
    auto player = std::make_shared<Player>();
    const Class& type = Class::Of<Player>();
    const auto tiles = type.FindField("tiles")->Get(player).As<Ref<ListView>>();
    const auto onWin = type.FindField("onWin")->Get(player).As<Ref<ChainView>>();
    type.FindField("name")->Set(player, "Lin");
    type.FindField("balances")->Get(player).As<Ref<MapView>>()->Set("coins", 5);
    tiles->Add(9);

    // Kept in a variable because RemoveListener needs a delegate equal to the one that was added.
    const Delegate<void(int)> draw = [&](int tile) { tiles->Add(tile); };
    onWin->AddListener(draw);
    player->onWin(4);
    onWin->RemoveListener(draw);
    player->onWin(5);

    EXPECT_EQ(player->name, "Lin");
    EXPECT_EQ(player->balances.at("coins"), 5);
    EXPECT_THAT(player->tiles, ElementsAre(9, 4));
    // The views share ownership of the player, so the list is still there once this handle is
    // gone.
    player.reset();
    EXPECT_EQ(tiles->Get(1), Value(4));
    EXPECT_THROW(tiles->Get(2), IndexError);
}

}  // namespace
}  // namespace Platform
