// The target match. There are no tables here, so a paid sign-up is settled a moment later, by a fixed run of rankings.
#include "devserver/areas/pictures.h"
#include "platform/core/date_time.h"

namespace DevServer {
namespace {

using namespace Platform;

// Passes between a sign-up and its outcome, and again between the end of the wheel's turn and the
// settlement.
constexpr double kTableSeconds = 0.8;
constexpr int kRouletteSeconds = 4;
// Taken in turn by the player's count of tables: the first is won, the second ends second, the
// third fourth and the fourth third. The fifth is won again.
constexpr std::array kRankings{1, 2, 4, 3};
constexpr size_t kKeptRecords = 20;

struct Match {
    std::string id;
    std::string playMode;
    std::string name;
    Amount fee;
    Amount prize;  ///< The winner's. The second gets half.
    int players;
};

// Delayed steps hold pointers and references to these entries, so they have to stay in place while
// the server runs.
const Match kMatches[] = {
    {"novice", "xuezhan", "新手免费赛", {"chip", 0}, {"chip", 2000}, 1286},
    {"coins", "xuezhan", "万金争夺赛", {"chip", 3000}, {"chip", 10'000}, 842},
    {"beans", "xuezhan", "金豆欢乐赛", {"bean", 100}, {"bean", 400}, 519},
    {"diamonds", "xuezhan", "钻石精英赛", {"diamond", 30}, {"diamond", 100}, 207},
    {"masters", "xuezhan", "点券大师赛", {"conch", 200}, {"conch", 600}, 64},
    {"river", "xueliu", "血流入门赛", {"chip", 1000}, {"chip", 4000}, 733},
    {"rapids", "xueliu", "血流高手赛", {"diamond", 50}, {"diamond", 180}, 128},
};

/// In the order of the pictures on the sample's wheel.
const Amount kRoulette[] = {{"chip", 1000},   {"diamond", 5},  {"bean", 50},  {"conch", 6},
                            {"chip", 20'000}, {"diamond", 20}, {"bean", 200}, {"conch", 30}};

struct Competitor {
    // Chooses both the next ranking and the field of the wheel, and runs on across all matches.
    int32_t tables = 0;
    std::vector<Json> records;  ///< The newest first.
};
// A new field has to be listed here too, or code that walks the struct through Boost.Describe will
// not see it.
BOOST_DESCRIBE_STRUCT(Competitor, (), (tables, records))

Competitor& CompetitorOf(Player& player) { return player.State<Competitor>("targetMatch"); }

// Puts the amount before the currency's word, as in "2000金币". A currency without a word here makes
// at() throw, so a new one in kMatches needs its entry.
std::string Worded(const Amount& amount) {
    const std::map<std::string, std::string> names{
        {"chip", "金币"}, {"diamond", "钻石"}, {"bean", "金豆"}, {"conch", "点券"}};
    return ToText(amount.count) + names.at(amount.currency);
}

void AnswerMatches(HallCall& call) {
    const std::string asked = TextForm(Member(call.params, "playMode"));
    // Without a play mode the answer is for xuezhan, and the reply names the mode that was used.
    const std::string playMode = asked.empty() ? "xuezhan" : asked;
    JsonArray matches;
    for (const Match& match : kMatches) {
        if (match.playMode != playMode) continue;
        const JsonObject fee{{"count", match.fee.count}, {"desc", Worded(match.fee)}, {"itemId", match.fee.ItemId()}};
        matches.push_back(JsonObject{{"matchId", match.id},
                                     {"matchName", match.name},
                                     {"rewardDesc", "冠军" + Worded(match.prize)},
                                     {"rewardUrl", match.prize.AsReward(call.server).at("purl")},
                                     {"signUpFee", fee},
                                     {"currentPlayerCount", match.players}});
    }
    const JsonArray modes{JsonObject{{"playMode", "xuezhan"}, {"playModeName", "血战到底"}},
                          JsonObject{{"playMode", "xueliu"}, {"playModeName", "血流成河"}}};
    call.Reply({{"playMode", playMode}, {"playModeList", modes}, {"targetMatchList", matches}});
}

void AnswerRulesOrRecords(HallCall& call) {
    // Tag 1 asks for the player's records. Other tags get the rules, and the reply then says 0.
    if (AsInt(RequireMember(call.params, "tagId")) == 1) {
        return call.Reply({{"tagId", 1}, {"allRecords", ToJson(CompetitorOf(call.player).records)}});
    }
    const auto help = [](const char* title, const char* text) {
        return JsonObject{{"title", title}, {"description", text}};
    };
    call.Reply({{"tagId", 0},
                {"helpInfo", JsonArray{help("报名", "选择一场比赛并支付报名费，满四人立即开赛"),
                                       help("奖励", "冠军获得全额奖励，第二名获得一半"),
                                       help("幸运转盘", "每次夺冠都可以转动一次转盘，转到的奖励立即到账")}}});
}

void SpinRoulette(Server& server, Player& player) {
    JsonArray fields;
    for (const Amount& field : kRoulette) fields.push_back(field.AsReward(server));
    // PlayTable has already counted this table, so the first win has tables at 1 and lands on
    // field 5, the 20 diamonds. The next win is table 5, where 25 % 8 gives field 1, the 5
    // diamonds.
    const size_t won = (CompetitorOf(player).tables * 5) % std::size(kRoulette);
    server.hall.Push(player, "table",
                     {{"action", "target_match_choose_reward"},
                      {"championRewards", fields},
                      {"chooseIndex", won},
                      {"championReward", fields[won]},
                      {"duration", kRouletteSeconds}});
    // The same field that the wheel was told to stop on. The credit does not wait for the wheel's
    // turn to end.
    server.hall.Credit(player, kRoulette[won].currency, kRoulette[won].count);
}

void Settle(Server& server, Player& player, const Match& match, int ranking) {
    std::vector<Amount> prizes;
    // The ranking is the divisor: in masters the winner gets 600 / 1 and the second 600 / 2, or
    // 300. From the third on the list stays empty, and the result is still recorded and sent with
    // no rewards.
    if (ranking <= 2) prizes.push_back({match.prize.currency, match.prize.count / ranking});
    for (const Amount& prize : prizes) server.hall.Credit(player, prize.currency, prize.count);

    JsonObject result{{"matchId", match.id},
                      {"matchName", match.name},
                      {"ranking", ranking},
                      {"timeStamp", DateTime::Now().UnixSeconds()},
                      {"rewards", RewardList(server, prizes)}};
    std::vector<Json>& records = CompetitorOf(player).records;
    records.emplace(records.begin(), result);
    // Each settlement adds one record, so dropping one is enough to hold the limit.
    if (records.size() > kKeptRecords) records.pop_back();

    // Added after the record was stored, so the kept copy has no action and only the pushed
    // message does.
    result["action"] = "target_match_settle";
    server.hall.Push(player, "game", result);
}

void PlayTable(Server& server, Player& player, const Match& match) {
    // The old count picks the ranking, and the raised one is what SpinRoulette reads.
    const int ranking = kRankings[CompetitorOf(player).tables++ % kRankings.size()];
    if (ranking != 1) return Settle(server, player, match, ranking);
    SpinRoulette(server, player);
    // The captured names are reference parameters, so they refer to the objects behind them and
    // outlive this call. A local variable captured this way would dangle.
    server.After(kRouletteSeconds + kTableSeconds, [&] { Settle(server, player, match, 1); });
}

void SignUp(HallCall& call) {
    const std::string id = AsString(RequireMember(call.params, "matchId"));
    const Match* match = std::ranges::find(kMatches, id, &Match::id);
    // A failed search gives the end of the array, not null.
    if (match == std::end(kMatches)) return call.Reply({{"matchId", id}, {"success", 0}, {"info", "没有这场比赛"}});
    // The fee is taken before success is reported. The free match passes with any balance, since
    // its fee is 0.
    if (!call.server.hall.Credit(call.player, match->fee.currency, -match->fee.count)) {
        return call.Reply({{"matchId", id}, {"success", 0}, {"info", "报名费不足"}});
    }
    call.Reply({{"matchId", id}, {"success", 1}});
    // The call is over when this runs, so its server and player are captured instead of the call
    // itself. A player who has left by then is still credited, though the pushes reach nobody.
    call.server.After(kTableSeconds,
                      [&server = call.server, &player = call.player, match] { PlayTable(server, player, *match); });
}

void Install(Server& server) {
    server.hall.On("game_target_match_hall_info", AnswerMatches);
    server.hall.On("game_target_match_info", AnswerRulesOrRecords);
    server.hall.On("game_target_match_sign_up", SignUp);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
