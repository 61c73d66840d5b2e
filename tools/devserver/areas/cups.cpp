// The two season cups. There are no tables here, so entering pays the fee and plays a whole round at once.
#include "devserver/areas/pictures.h"
#include "platform/core/date_time.h"

namespace DevServer {
namespace {

using namespace Platform;

constexpr int kRoundsPerSeason = 5;
constexpr int kSeason = 4;
constexpr int kBoardSize = 100;

/// One play mode of one cup.
struct Contest {
    std::string cup;
    std::string playMode;
    std::string title;
    Amount fee;
    bool takesReservations = false;
};

// The order matters: a request without a play mode gets the first row of its cup, so "WEVA" alone
// means xuezhan.
const Contest kContests[] = {
    {"QRK", "xuezhan", "血战到底", {"conch", 10}},
    {"WEVA", "xuezhan", "血战到底", {"chip", 0}, true},
    {"WEVA", "xueliu", "血流成河", {"diamond", 20}},
};

struct Standing {
    // The size is cast to int first, as an unsigned subtraction could not go below zero.
    int RoundsLeft() const { return kRoundsPerSeason - static_cast<int>(rounds.size()); }

    bool isReserved = false;
    int32_t score = 0;
    std::vector<Json> rounds;  ///< The newest first.
};
BOOST_DESCRIBE_STRUCT(Standing, (), (isReserved, score, rounds))

/// What one cup knows of a player.
struct Entrant {
    bool isSignedUp = false;
    std::string lastPlayMode = "xuezhan";
    // Keyed by play mode, so the modes of one cup have separate scores, rounds and reservations.
    std::map<std::string, Standing> standings;
};
BOOST_DESCRIBE_STRUCT(Entrant, (), (isSignedUp, lastPlayMode, standings))

/// A request, with the contest that it is about.
struct CupCall {
    HallCall& call;
    const Contest& contest;
    Entrant& entrant;
    Standing& standing;
};

// An empty play mode matches the first contest of the cup, while an unknown one throws and does
// not fall back to that contest.
const Contest& ContestOf(const std::string& cup, const Json& params) {
    const std::string playMode = TextForm(Member(params, "playMode"));
    for (const Contest& contest : kContests) {
        if (contest.cup == cup && (playMode.empty() || contest.playMode == playMode)) return contest;
    }
    throw KeyError("The cup {} has no play mode \"{}\"", cup, playMode);
}

void AnswerInfo(const CupCall& cup) {
    const auto& [call, contest, entrant, standing] = cup;
    JsonArray sideEntries{JsonObject{{"action", "QRK_match_rewards"}}, JsonObject{{"action", "QRK_match_records"}}};
    // The entry for signing up disappears once SignUp has set the flag.
    if (!entrant.isSignedUp) sideEntries.push_back(JsonObject{{"action", "QRK_offline_sign"}});

    // For a contest that takes reservations "isOpen" is 1 or 0, for reserved or not, and for the
    // others it is fixed at 2. "needPay" follows from the fee, so a fee of zero gives 0.
    const JsonObject schedule{{"openTime", "每天 10:00-22:00"},
                              {"dRemainRound", standing.RoundsLeft()},
                              {"isOpen", contest.takesReservations ? int(standing.isReserved) : 2},
                              {"needPay", int(contest.fee.count > 0)},
                              {"signFee", JsonObject{{"itemId", contest.fee.ItemId()}, {"count", contest.fee.count}}}};
    // One good round brings 850 points, still bronze. After three rounds the score is 850 - 120 +
    // 850 = 1580, which is silver.
    const bool isSilver = standing.score >= 1000;
    JsonObject result{{"curSeasonIndex", kSeason},
                      {"playMode", contest.playMode},
                      {"lastPlayMode", entrant.lastPlayMode},
                      {"pPankInfo", schedule},
                      {"rankName", isSilver ? "sliver" : "bronze"},
                      {"rankDetail", isSilver ? "白银雀士" : "青铜雀士"},
                      {"rightPmt", sideEntries}};

    JsonObject modes;
    for (const Contest& other : kContests) {
        if (other.cup == contest.cup) modes[other.playMode] = other.title;
    }
    // The choice of modes is sent only if there is one: WEVA has two play modes, QRK has one.
    if (modes.size() > 1) result["descPlayModes"] = modes;
    call.Reply(result);
}

// Rivals count from 0. Their scores fall by 22 each, from 2400 to 222 for rival 99, and are 90
// lower in xueliu. RankOf relies on this order, since it stops at the first rival that the player
// beats.
int RivalScore(const Contest& contest, int rival) {
    return 2400 - 22 * rival - (contest.playMode == "xueliu" ? 90 : 0);
}

std::string RivalName(int rival) {
    constexpr std::array kPlaces{"锦江", "峨眉", "青城", "岷山", "嘉陵", "剑门", "洞庭", "姑苏", "钱塘", "长安"};
    constexpr std::array kTitles{"雀神",   "听雨",   "杠上花", "小幺鸡", "清一色",
                                 "老茶客", "自摸王", "七对",   "红中",   "不点炮"};
    // The title moves on by one every ten rivals, so the hundred names differ: rivals 0 and 10
    // share the place 锦江 but have the titles 雀神 and 听雨.
    return std::string(kPlaces[rival % 10]) + kTitles[(rival + rival / 10) % 10];
}

/// 0 for a player who is not on the board.
int RankOf(const CupCall& cup) {
    // A player without rounds has no rank, whatever the score. Otherwise the rank is that of the
    // first rival with a lower score: 850 points in xuezhan lose to rival 70 with 860 and beat
    // rival 71 with 838, which gives rank 72. On equal scores the rival stays ahead.
    for (int rival = 0; rival < kBoardSize && !cup.standing.rounds.empty(); ++rival) {
        if (cup.standing.score > RivalScore(cup.contest, rival)) return rival + 1;
    }
    return 0;
}

void AnswerRankPage(const CupCall& cup) {
    const int start = AsInt(RequireMember(cup.call.params, "start"));
    const int endIndex = AsInt(RequireMember(cup.call.params, "endIndex"));
    const int myRank = RankOf(cup);
    JsonArray entries;
    // The range asked for is cut to ranks 1 to 100, but the reply repeats it as it was asked.
    for (int rank = std::max(start, 1); rank <= std::min(endIndex, kBoardSize); ++rank) {
        // The player takes up one rank and moves the rivals after it down. With the player at 72,
        // rank 71 is rival 70 and rank 73 is rival 71. Without the test for a rank above 0, a
        // player off the board would shift every row, and rank 1 would ask for rival -1.
        const int rival = rank - (myRank > 0 && rank > myRank ? 2 : 1);
        entries.push_back(JsonObject{{"index", rank},
                                     {"name", rank == myRank ? cup.call.player.name : RivalName(rival)},
                                     {"score", rank == myRank ? cup.standing.score : RivalScore(cup.contest, rival)},
                                     {"purl", PictureUrl(cup.call.server, "avatar")}});
    }
    cup.call.Reply({{"start", start},
                    {"endIndex", endIndex},
                    {"playMode", cup.contest.playMode},
                    {"entrys", entries},
                    {"myIndex", myRank},
                    {"myScore", cup.standing.score}});
}

/// Good and bad rounds take turns.
JsonObject PlayRound(Standing& standing) {
    // Counts the rounds before this one is added, so the first round of a season is good.
    const bool isGood = standing.rounds.size() % 2 == 0;
    const int64_t now = DateTime::Now().UnixSeconds();
    JsonArray tables;
    int score = 0;
    // Both arrays need the same length, as the two branches must have one type. "score" is the
    // running sum, so a good round shows 320, 240, 700 and 850, and a bad one ends at -120.
    for (const int tableScore : isGood ? std::array{320, -80, 460, 150} : std::array{-120, 60, -90, 30}) {
        score += tableScore;
        tables.push_back(
            JsonObject{{"playId", tables.size() + 1}, {"tableScore", tableScore}, {"time", now}, {"score", score}});
    }
    const JsonObject round{{"roundId", standing.rounds.size() + 1},
                           {"rankId", isGood ? 1 : 4},
                           {"score", score},
                           {"roundTime", now},
                           {"infos", tables}};
    standing.score += score;
    // Inserted at the front to keep the newest first, and only after the round's number has been
    // taken from the old size.
    standing.rounds.emplace(standing.rounds.begin(), round);
    return round;
}

// The order of the steps matters: a finished season is refused before the fee is taken, and the
// fee is taken before the round is played. A player who cannot pay therefore keeps rounds, score
// and last play mode unchanged.
void Enter(const CupCall& cup) {
    const auto& [call, contest, entrant, standing] = cup;
    if (standing.RoundsLeft() <= 0) return call.Reply({{"success", 0}, {"info", "本赛季的比赛已经结束"}});
    if (!call.server.hall.Credit(call.player, contest.fee.currency, -contest.fee.count)) {
        return call.Reply({{"success", 0}, {"info", "报名费不足"}});
    }
    entrant.lastPlayMode = contest.playMode;
    call.Reply({{"success", 1}, {"round", PlayRound(standing)}});
}

void Reserve(const CupCall& cup) {
    // Shows up in AnswerInfo only for a contest that takes reservations.
    cup.standing.isReserved = true;
    cup.call.Reply({{"success", 1}});
}

/// The form's personal details are not kept.
void SignUp(const CupCall& cup) {
    cup.entrant.isSignedUp = true;
    cup.call.Reply({{"success", 1}});
}

// The rounds go out in the stored order, the newest first.
void AnswerRounds(const CupCall& cup) {
    cup.call.Reply({{"playMode", cup.contest.playMode}, {"entrys", ToJson(cup.standing.rounds)}});
}

void AnswerHistory(const CupCall& cup) {
    const auto season = [](int index, int rounds, int score, int rank) {
        return JsonObject{{"index", index}, {"roundCount", rounds}, {"score", score}, {"rankIndex", rank}};
    };
    // Made-up past seasons, the same for every player. Their numbers 3, 2 and 1 come just before
    // the current season.
    cup.call.Reply({{"playMode", cup.contest.playMode},
                    {"entrys", JsonArray{season(3, 5, 2360, 3), season(2, 4, 910, 68), season(1, 2, -140, 512)}}});
}

std::vector<Amount> SeasonPrize(int tier, int place) {
    // Multiplies before dividing, so little is lost to rounding: tier 4, place 3 gives 160,000
    // chips and 80 diamonds. The place counts from 1, as it is a divisor.
    return {{"chip", 120'000 * tier / place}, {"diamond", 60 * tier / place}};
}

void AnswerRewardsAndRules(const CupCall& cup) {
    const auto block = [&](int type, const char* text, JsonArray ranks, const std::vector<Amount>& prize) {
        return JsonObject{
            {"type", type}, {"text", text}, {"rank", ranks}, {"rewards", RewardList(cup.call.server, prize)}};
    };
    // The tier multiplies the prizes; the calls below pass 1 for bronze, 2 for silver and 4 for
    // gold. A rank list with two numbers, as in {4, 10}, holds the first and last place of a
    // range.
    const auto season = [&](int tier) {
        return JsonArray{block(2, "冠军", {1}, SeasonPrize(tier, 1)), block(2, "亚军", {2}, SeasonPrize(tier, 2)),
                         block(2, "季军", {3}, SeasonPrize(tier, 3)),
                         block(2, "第4-10名", {4, 10}, {{"chip", 10'000 * tier}})};
    };
    const JsonArray eachRound{block(0, "每轮奖励", {}, {}), block(1, "本轮第1名", {}, {{"chip", 2000}, {"bean", 50}}),
                              block(1, "完成一轮", {}, {{"bean", 10}})};
    const JsonArray rules{fmt::format("一、本场玩法为{}，每天 10:00 至 22:00 开赛。", cup.contest.title),
                          fmt::format("二、每赛季 {} 轮，每轮 4 局，各局得分之和为本轮积分。", kRoundsPerSeason),
                          "三、各轮积分累计为赛季积分，前 100 名登上排行榜；积分相同时，先达到者排名靠前。",
                          "四、赛季结束后，按所在段位和最终排名发放奖励。"};
    cup.call.Reply({{"playMode", cup.contest.playMode},
                    {"rewardsIntro", eachRound},
                    {"bronzeRewards", season(1)},
                    {"sliverRewards", season(2)},
                    {"goldRewards", season(4)},
                    {"rankNameList", JsonArray{"青铜榜", "白银榜", "黄金榜"}},
                    {"rankList", JsonArray{"bronze", "sliver", "gold"}},
                    {"rules", rules}});
}

/// Only the sample's scripts ask for this.
void AnswerLastSeason(const CupCall& cup) {
    // Agrees with AnswerHistory, where season 3 ended at rank 3. The prize is that of tier 1:
    // 40,000 chips and 20 diamonds.
    cup.call.Reply({{"rankIndex", 3},
                    {"playMode", cup.contest.playMode},
                    {"rewards", RewardList(cup.call.server, SeasonPrize(1, 3))}});
}

void Install(Server& server) {
    // Each row becomes one message per cup, such as "game_QRK_match_info", so a new action needs
    // only its function and a row here.
    constexpr std::pair<const char*, void (*)(const CupCall&)> kActions[] = {
        {"match_info", AnswerInfo},
        {"match_rank", AnswerRankPage},
        {"enter_match", Enter},
        {"want_match", Reserve},
        {"offline_sign", SignUp},
        {"curr_records", AnswerRounds},
        {"history_records", AnswerHistory},
        {"rewards_rules", AnswerRewardsAndRules},
        {"last_season", AnswerLastSeason},
    };
    for (const std::string cup : {"QRK", "WEVA"}) {
        for (const auto& [action, answer] : kActions) {
            // The handler copies the cup's name and the function pointer, since it runs long after
            // the loop variables are gone.
            server.hall.On(fmt::format("game_{}_{}", cup, action), [cup, answer](HallCall& call) {
                // Comes first because it throws on an unknown play mode, before a standing is
                // created for it.
                const Contest& contest = ContestOf(cup, call.params);
                Entrant& entrant = call.player.State<Entrant>(cup);
                // Indexing the map creates an empty standing on the first request for a play mode.
                // The state is kept per cup, so signing up for one cup does not count for the
                // other.
                answer({call, contest, entrant, entrant.standings[contest.playMode]});
            });
        }
    }
    server.Deploy("cups.shareCodeUrl", Json(PictureUrl(server, "share_code")));
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
