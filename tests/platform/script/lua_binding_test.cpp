#include <fmt/format.h>

#include "lua_fixture.h"
#include "platform/core/describe.h"

using namespace Platform;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::Pair;

namespace {

enum class Suit { Dots = 1, Bamboo = 2 };

struct Tile {
    int rank = 0;
    Suit suit = Suit::Dots;
};

struct Seat : Object {
    explicit Seat(std::string name = "") : name(std::move(name)) {}

    std::string name;
    int64_t userId = 0;
    std::vector<int> scores;
    std::map<std::string, int> items;
    std::shared_ptr<Tile> drawn;
    Chain<int> onScore;
    static inline int rounds = 0;
};

struct Dealer : Seat {
    int streak = 3;
};

struct UndescribedDealer : Dealer {};

void DescribeSample() {
    DescribeEnum<Suit>("Suit", {{"Dots", Suit::Dots}, {"Bamboo", Suit::Bamboo}});
    Describe<Tile>("Tile").Field("rank", &Tile::rank).Field("suit", &Tile::suit);
    Describe<Seat>("Seat")
        .Constructor<std::string>()
        .Field("name", &Seat::name)
        .Field("userId", &Seat::userId)
        .Field("scores", &Seat::scores)
        .Field("items", &Seat::items)
        .State("drawn", &Seat::drawn)
        .State("onScore", &Seat::onScore)
        .Property("title", [](Seat& self) { return "Seat of " + self.name; })
        .StaticField("rounds", &Seat::rounds)
        .Constant("COUNT", 4)
        .Method("Greet", [](Seat& self, std::string word) { return word + " " + self.name; }, {"Hi"})
        .Method("Take", [](Seat&, int) { return "int"; })
        .Method("Take", [](Seat&, double) { return "double"; })
        .Method("Take", [](Seat&, std::string) { return "text"; })
        .Method("Take", [](Seat&, Ref<Seat>) { return "seat"; })
        .Method("Take", [](Seat&, int, Suit suit) { return NameOf(suit); })
        .Method("Describe",
                [](Seat& self, int64_t coins, float rate, bool open, std::string_view tag, const std::string& note) {
                    return fmt::format("{} {} {} {} {}{}", self.name, coins, rate, open, tag, note);
                })
        .Method("Beside",
                [](Seat& self, const Ref<Seat>& other) { return self.name + "|" + (other ? other->name : "-"); })
        .Method("Owe", [](Seat&, int64_t id) { return id + 2; })
        .StaticMethod("Banker", []() -> Ref<Seat> { return Make<UndescribedDealer>(); })
        .StaticMethod("Same", [](const Value& value) { return value; })
        .StaticMethod("Call", [](Callback callback) { callback(); })
        .StaticMethod("Fail", [] { throw StateError("the wall is empty"); });
    Describe<Dealer, Seat>("Dealer").Field("streak", &Dealer::streak);
}
const Bindings kBindings(DescribeSample);

/// Has more methods than the binding layer has C functions of their own.
struct Crowd : Object {};

const Bindings kCrowdBindings([] {
    auto crowd = Describe<Crowd>("Crowd");
    for (int index = 0; index < 2100; ++index)
        crowd.Method("Wave" + std::to_string(index), [](Crowd&, int n) { return n + 1; });
});

using LuaBinding = Testing::LuaTest;

TEST_F(LuaBinding, ShowsDescribedClasses) {
    const std::pair<const char*, const char*> cases[] = {
        {"return Seat('Mei').title, Seat.New('Lin'):Greet(), Seat('Bo'):Greet('Bye')", "Seat of Mei Hi Lin Bye Bo"},
        {"local s = Seat() return s:Take(1), s:Take(1.5), s:Take('1'), s:Take(s)", "int double text seat"},
        {"return Seat():Take(1, Suit.Bamboo), Seat():Take(1, 1), Suit.Bamboo", "Bamboo Dots 2"},
        {"Seat.rounds = Seat.rounds + 2 return Seat.rounds, Dealer.rounds, Seat.COUNT", "2 2 4"},
        {"local d = Seat.Banker() d.name = 'Wu' return d.streak, d:Greet(), Seat.Greet(d)", "3 Hi Wu Hi Wu"},
        {"local s = Seat() return rawequal(s, Seat.Same(s)), s == Seat(), s.nothing, Nowhere", "true false nil nil"},
        {"local s, t = Seat(), Tile() s.drawn = t t.rank = 9 return s.drawn.rank, s.drawn == t", "9 true"},
        {"return Seat.Same('a\\0b') == 'a\\0b', Seat.Same(Seat), Seat.Same(print) == print", "true Seat true"},
        {"local j = Json.Parse('{\"a\":[1,2]}') j.b = {c = true} return j.a[2], #j.a, j:ToJson()",
         "2 2 {\"a\":[1,2],\"b\":{\"c\":true}}"},
        {"local o = SceneObject.Create() o.position = Vector3(1, 2, 3) * 2 - Vector3.one return o.position",
         "(1, 3, 5)"},
        {"return math.floor((Quaternion.Euler(0, 90, 0) * Vector3.forward).x + 0.5), Vector2(3, 4).magnitude", "1 5"},
    };
    for (const auto& [chunk, expected] : cases) EXPECT_EQ(Eval(chunk), expected) << chunk;
}

TEST_F(LuaBinding, ConvertsArgumentsAlikeOnEveryPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"return Seat('Mei'):Describe(3.7, 0.5, true, 'a', 'b')", "Mei 3 0.5 true ab"},
        {"return Seat('Mei'):Describe(-3.7, 1, nil, 'a', 5), Seat():Describe(0, 0, true, 'a\\0b', ''):byte(-2)",
         "Mei -3 1 false a5 0"},
        {"local d = Dealer() d.name = 'Wu' return Seat('Mei'):Beside(d), d:Beside(d), Seat.Beside(d, nil)",
         "Mei|Wu Wu|Wu Wu|-"},
        {"local s, t = Seat('Mei'), Seat('Lin') debug.getmetatable(t).__gc(t) return s:Beside(t)", "Mei|-"},
        {"return Seat():Owe(5), Seat():Owe(2^53)", "7 9007199254740994"},
    };
    for (const auto& [chunk, expected] : cases) EXPECT_EQ(Eval(chunk), expected) << chunk;

    const std::pair<const char*, const char*> failures[] = {
        {"Seat():Describe('3', 0.5, true, 'a', 'b')", "Expected"},
        {"Seat():Describe(2^63, 0.5, true, 'a', 'b')", "OverflowError"},
        {"Seat():Describe(1, 0.5, true, 2, 'b')", "Expected"},
        {"Seat():Describe(1, 0.5, true, 'a')", "4 arguments"},
        {"Seat():Beside(Tile())", "Expected"},
        {"Seat():Beside(Seat)", "Expected"},
    };
    for (const auto& [chunk, expected] : failures) EXPECT_THAT(Failure(chunk), HasSubstr(expected)) << chunk;
}

TEST_F(LuaBinding, CallsMethodsBeyondTheirOwnCFunctionsAlike) {
    EXPECT_EQ(Eval("local c, sum = Crowd(), 0 for i = 0, 2099 do sum = sum + c['Wave' .. i](c, i) end "
                   "return sum, Seat('Mei'):Greet('Hi'), Seat():Describe(1.5, 2, true, 'a', 'b')"),
              "2206050 Hi Mei  1 2 true ab");
    EXPECT_THAT(Failure("Seat():Greet({})"), HasSubstr("Expected text"));
    EXPECT_THAT(Failure("Seat.Describe(1, 2, true, 'a', 'b')"), HasSubstr("needs a Seat"));
}

TEST_F(LuaBinding, ViewsChangeTheHostsCollections) {
    const auto seat = Make<Seat>();
    seat->scores = {10, 20};
    lua->SetGlobal("seat", seat);
    EXPECT_EQ(Eval(R"(
        local scores = seat.scores
        scores:Add(30) scores[1] = 11 scores:RemoveAt(2)
        seat.items.gold = 5
        return #scores, scores[2], scores[3], seat.items.gold, seat.items.Keys[1])"),
              "2 30 nil 5 gold");
    EXPECT_THAT(seat->scores, ElementsAre(11, 30));
    EXPECT_THAT(seat->items, ElementsAre(Pair("gold", 5)));
}

TEST_F(LuaBinding, KeepsLongIdsExact) {
    const auto seat = Make<Seat>();
    seat->userId = 9007199254740993;
    lua->SetGlobal("seat", seat);
    EXPECT_EQ(Eval("local names = {[seat.userId] = 'Mei'} return 'id' .. seat.userId, names[seat.userId]"),
              "id9007199254740993 Mei");
    EXPECT_EQ(Eval("return seat:Owe(seat.userId)"), "9007199254740995");
    Eval("seat.userId = seat.userId + 2");
    EXPECT_EQ(seat->userId, 9007199254740995);
    EXPECT_EQ(Eval("seat.userId = 12345678901 return seat.userId == 12345678901, Int64.Parse('123456789012345')"),
              "true 123456789012345");
}

TEST_F(LuaBinding, OneFunctionIsOneDelegateUntilItsStateCloses) {
    const auto seat = Make<Seat>();
    lua->SetGlobal("seat", seat);
    Eval("sum = 0 function add(n) sum = sum + n end seat.onScore:AddListener(add) seat.onScore:AddListener(add)");
    lua->CollectGarbage();
    Eval("seat.onScore:RemoveListener(add)");
    seat->onScore(7);
    EXPECT_EQ(Eval("return sum"), "7");

    const auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals, lua->GetTable("_G._G"));
    lua->Close();
    lua = Make<LuaState>();
    lua->SetGlobal("old", globals);
    seat->onScore(1);
    EXPECT_FALSE(globals);
    EXPECT_TRUE(globals->Get("sum").IsNone());
    EXPECT_EQ(Eval("return old, sum"), "nil nil");
}

TEST_F(LuaBinding, LetsGoOfWhatNobodyHolds) {
    const auto seat = Make<Seat>();
    lua->SetGlobal("seat", seat);
    Eval("local held = seat; seat = nil; Seat().onScore:AddListener(function() return held end)");
    lua->CollectGarbage();
    EXPECT_EQ(seat->HandleCount(), 1);

    Eval("for i = 1, 20000 do Seat.Same({i}) end collectgarbage()");
    EXPECT_LT(lua->MemoryBytes(), 500'000u);
}

TEST_F(LuaBinding, TurnsEveryMisuseIntoAnError) {
    const std::pair<const char*, const char*> cases[] = {
        {"Seat.Fail()", "chunk:1: StateError: the wall is empty"},
        {"Seat().Greet()", "needs a Seat"},
        {"Seat.Greet(io.stdout)", "needs a Seat"},
        {"Seat.Greet(Tile())", "needs a Seat"},
        {"Seat.Greet(Seat)", "needs a Seat"},
        {"Seat():Greet({})", "Expected text"},
        {"Seat():Take(true)", "No overload of Seat.Take"},
        {"Seat():Greet('a', 'b')", "2 arguments"},
        {"return Seat.name", "Expected"},
        {"Seat().title = 'x'", "read-only"},
        {"Seat().nmae = 'x'", "no field \"nmae\""},
        {"Seat().scores[1] = 1", "IndexError"},
        {"Seat().scores = print", "Expected"},
        {"Tile().rank = 2^40", "OverflowError"},
        {"Tile().rank = 0/0", "OverflowError"},
        {"Tile().suit = 3", "Suit has no value 3"},
        {"Seat():Take(1, -1)", "Suit has no value -1"},
        {"Seat()()", "Expected"},
        {"local t = {} t.t = t Json.From(t)", "too deeply"},
        {"local function again() Seat.Call(again) end again()", "too deeply"},
        {"local o = SceneObject.Create() Scene.DestroyNow(o) assert(Runtime.IsNull(o)) o:Find('a')", "NullError"},
        {"local s = Seat() debug.getmetatable(s).__gc(s) s:Greet()", "needs a Seat"},
        {"error({})", "A table was raised"},
    };
    for (const auto& [chunk, expected] : cases) EXPECT_THAT(Failure(chunk), HasSubstr(expected)) << chunk;
    EXPECT_EQ(Eval("return (pcall(Seat.Fail)), Seat('Mei').name"), "false Mei");
}

TEST_F(LuaBinding, ReportsAnErrorThroughHostFramesWithOneTraceback) {
    const std::string message = Failure("local function discard()\n error('no tile') end\n Seat.Call(discard)");
    EXPECT_THAT(message, AllOf(HasSubstr("chunk:2: no tile"), HasSubstr("stack traceback:")));
    EXPECT_EQ(message.find("stack traceback:"), message.rfind("stack traceback:"));

    // A slot left behind by each failure would overflow Lua's stack.
    const auto fail = lua->DoString("return function() error('x') end").at(0).As<Ref<ScriptObject>>();
    lua->SetGlobal("hammer", Callback([&] {
                       for (int round = 0; round < 9000; ++round) EXPECT_THROW(fail->Call({}), ScriptError);
                       EXPECT_EQ(Eval("return 1"), "1");
                   }));
    Eval("coroutine.wrap(function() hammer() end)()");
}

}  // namespace
