// The sample game's two tables, one in landscape and one in portrait. Their messages are in docs/wire.md.
#include "devserver/areas/fishing/catalogue.h"
#include "devserver/areas/fishing/game_socket.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace DevServer {
namespace {

using namespace Platform;

constexpr int64_t kStartingGold = 10'000;
constexpr int64_t kPoorest = 100;  ///< Whoever sits down with less starts afresh.
constexpr int kGoldItem = 1;
constexpr int kFreezeSeconds = 8;
constexpr int kFishIds = 60'000;  ///< A record has 16 bits for one.
constexpr float kPayout = 1.5f;   ///< What a shot wins on average for each coin: the sample is generous.

enum Record { kFireResponse = 2, kFireBroadcast = 3, kCatchSuccess = 5, kCatchFailed = 6 };
enum Reason { kAccepted, kTooPoor, kNoSuchTarget, kEscaped };

/// Each track, and the seconds until the next.
constexpr std::pair<const char*, double> kProgramme[] = {{"reef", 5}, {"boss_unfreeze", 9}, {"shoal", 8}, {"reef", 20}};
/// A table that was empty starts this far into the programme, so that the first player finds fish.
constexpr double kHeadStart = 11;

double Now() { return static_cast<double>(Clock::UtcMilliseconds()) / 1000; }

struct Purse {
    int64_t gold = kStartingGold;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (gold))

struct Wave {
    std::string trackName;
    double enterTime = 0;  ///< In seconds from the server's start.
    int firstFishId = 0;   ///< The others follow in the order of the track.
    std::vector<int> caught;

    bool Freezes() const { return trackName.find("unfreeze") == std::string::npos; }
};
BOOST_DESCRIBE_STRUCT(Wave, (), (trackName, enterTime, firstFishId, caught))

struct Seat {
    std::shared_ptr<GameConnection> connection;
    std::map<int, int> bullets;  ///< What each of those in flight has cost, by id.

    int64_t& Gold() const { return connection->player.State<Purse>("fishingPurse").gold; }
};

/// What the two tables share.
struct Ground {
    Catalogue catalogue;
    double startTime = Now();
    std::optional<bool> luck;  ///< When set, the outcome of every hit.
};

class Table {
public:
    Table(Ground& ground, int id, int seatCount) : ground(ground), id(id), seatCount(seatCount) {}

    /// 0 for someone who is not here.
    int SeatOf(const GameConnection& connection) const {
        for (const auto& [seatId, seat] : seats) {
            if (seat.connection.get() == &connection) return seatId;
        }
        return 0;
    }

    /// Someone who is here already keeps the seat, and gets the table again.
    void Enter(GameCall& call, int firstChoice) {
        if (seats.empty()) Open();
        int seatId = SeatOf(call.connection);
        for (int tried = 0; seatId == 0 && tried < seatCount; ++tried) {
            const int candidate = (firstChoice - 1 + tried) % seatCount + 1;
            if (!seats.contains(candidate)) seatId = candidate;
        }
        if (seatId == 0) return call.Reply({{"seatId", 0}});

        const Seat& seat = seats[seatId] = {call.connection.shared_from_this(), {}};
        if (seat.Gold() < kPoorest) seat.Gold() = kStartingGold;
        call.Reply({{"seatId", seatId},
                    {"tableId", id},
                    {"now", Now()},
                    {"startTime", ground.startTime},
                    {"frozenTime", frozenTime},
                    {"waves", ToJson(waves)}});
        AnnounceSeats();
    }

    void Leave(const GameConnection& connection) {
        if (seats.erase(SeatOf(connection))) AnnounceSeats();
    }

    void Fire(int seatId, const FireRecord& shot) {
        Seat& seat = seats.at(seatId);
        const int cost = ground.catalogue.costs.at(shot.weaponId);
        const bool isPaid = seat.Gold() >= cost;
        if (isPaid) seat.Gold() -= seat.bullets[shot.bulletId] = cost;

        ServerRecord response(kFireResponse);
        response.U8(shot.bulletId).U16(shot.weaponId).U8(isPaid ? kAccepted : kTooPoor);
        seat.connection->Send(response.U64(seat.Gold()).U64(seat.Gold()));
        if (!isPaid) return;

        ServerRecord news(kFireBroadcast);
        news.U8(seatId).U8(shot.bulletId).U16(shot.weaponId).F32(shot.target.x).F32(shot.target.y).U64(seat.Gold());
        for (const auto& [otherId, other] : seats) {
            if (otherId != seatId) other.connection->Send(news);
        }
    }

    /// A bullet counts once, and only when it was paid for.
    void Hit(int seatId, const CatchRecord& hit) {
        Seat& seat = seats.at(seatId);
        const auto refuse = [&](Reason reason) {
            seat.connection->Send(ServerRecord(kCatchFailed).U8(hit.bulletId).U16(hit.fishId).U8(reason));
        };
        const auto bullet = seat.bullets.extract(hit.bulletId);
        const auto [wave, kind] = FindSwimming(hit.fishId);
        if (!bullet || !wave) return refuse(kNoSuchTarget);
        const int score = ground.catalogue.scores.at(kind);
        if (!ground.luck.value_or(Random::Fraction() * static_cast<float>(score) < kPayout)) return refuse(kEscaped);

        const int prize = score * bullet.mapped();
        wave->caught.push_back(hit.fishId);
        seat.Gold() += prize;
        ServerRecord news(kCatchSuccess);
        news.U8(seatId).U8(hit.bulletId).U16(hit.weaponId).U16(hit.fishId).F32(hit.direction.x).F32(hit.direction.y);
        news.U8(1).U16(kGoldItem).U32(prize);
        for (const auto& [_, other] : seats) other.connection->Send(news);
    }

    void Freeze() {
        if (frozenTime != 0) return;
        frozenTime = Now();
        Announce("table_freeze", {{"frozenTime", frozenTime}});
    }

    /// Puts the track on at an open table as though it had entered that many seconds ago, beside the programme.
    void Launch(const std::string& trackName, double age) {
        if (!seats.empty()) Begin(trackName, Elapsed() - age);
    }

    void Tick() {
        if (seats.empty()) return;
        if (frozenTime == 0) return RunProgramme();
        if (Now() >= frozenTime + kFreezeSeconds) Thaw();
    }

private:
    double Elapsed() const { return Now() - ground.startTime; }

    double AgeOf(const Wave& wave) const {
        return (frozenTime != 0 && wave.Freezes() ? frozenTime - ground.startTime : Elapsed()) - wave.enterTime;
    }

    void Open() {
        waves.clear();
        frozenTime = 0;
        nextInProgramme = 0;
        nextWaveAt = Elapsed() - kHeadStart;
        RunProgramme();
    }

    void RunProgramme() {
        std::erase_if(waves, [this](const Wave& wave) {
            return std::ranges::all_of(ground.catalogue.tracks.at(wave.trackName),
                                       [&](const auto& fish) { return fish.exitTime < AgeOf(wave); });
        });
        while (nextWaveAt <= Elapsed()) {
            const auto& [trackName, pause] = kProgramme[nextInProgramme++ % std::size(kProgramme)];
            Begin(trackName, nextWaveAt);
            nextWaveAt += pause;
        }
    }

    void Begin(const std::string& trackName, double enterTime) {
        if (nextFishId > kFishIds) nextFishId = 1;
        waves.push_back({trackName, enterTime, nextFishId, {}});
        nextFishId += static_cast<int>(ground.catalogue.tracks.at(trackName).size());
        Announce("table_wave", AsObject(ToJson(waves.back())));
    }

    void Thaw() {
        const double unfrozenTime = Now();
        for (Wave& wave : waves) {
            if (wave.Freezes()) wave.enterTime += unfrozenTime - frozenTime;
        }
        nextWaveAt += unfrozenTime - frozenTime;
        Announce("table_unfreeze", {{"frozenTime", std::exchange(frozenTime, 0)}, {"unfrozenTime", unfrozenTime}});
    }

    /// The fish's wave and kind; no wave unless it is on its path now.
    std::pair<Wave*, int> FindSwimming(int fishId) {
        for (Wave& wave : waves) {
            const auto& track = ground.catalogue.tracks.at(wave.trackName);
            const int index = fishId - wave.firstFishId;
            if (index < 0 || index >= std::ssize(track) || std::ranges::count(wave.caught, fishId) > 0) continue;
            const double age = AgeOf(wave);
            if (track[index].enterTime <= age && age <= track[index].exitTime) return {&wave, track[index].kind};
        }
        return {};
    }

    void AnnounceSeats() const {
        JsonArray players;
        for (const auto& [seatId, seat] : seats)
            players.push_back({{"seatId", seatId}, {"name", seat.connection->player.name}, {"gold", seat.Gold()}});
        Announce("table_seats", {{"players", players}});
    }

    void Announce(const std::string& cmd, const JsonObject& result) const {
        for (const auto& [_, seat] : seats) seat.connection->Send(cmd, result);
    }

    Ground& ground;
    int id;
    int seatCount;
    std::map<int, Seat> seats;
    std::vector<Wave> waves;
    double frozenTime = 0;  ///< In seconds since 1970; 0 while the fish swim.
    double nextWaveAt = 0;
    size_t nextInProgramme = 0;
    int nextFishId = 1;
};

struct Room {
    Ground ground;
    std::array<Table, 2> tables{Table(ground, 1, 4), Table(ground, 2, 2)};
    int firstChoice = 1;  ///< The seat that a newcomer gets if it is free.

    Table& TableOf(const GameConnection& connection) {
        for (Table& table : tables) {
            if (table.SeatOf(connection) != 0) return table;
        }
        throw StateError("The player is at no table");
    }
};

/// Opened on first use, since a server may run without any content.
Room& RoomOf(Server& server) {
    std::unique_ptr<Room>& room = server.Shared<std::unique_ptr<Room>>();
    if (room) return *room;
    const Path config = server.options.build / "data/Loose/BasePackage/Assets/GameRes/Config";
    room = std::make_unique<Room>(Ground{.catalogue = Catalogue(config), .luck = {}});
    server.Every(0.1, [&tables = room->tables] { std::ranges::for_each(tables, &Table::Tick); });
    return *room;
}

void Enter(Server& server, GameCall& call) {
    Room& room = RoomOf(server);
    const bool isPortrait = Member(call.params, "portrait") == true;
    room.tables[!isPortrait].Leave(call.connection);
    room.tables[isPortrait].Enter(call, room.firstChoice);
}

void AddCommands(Server& server) {
    server.OnCommand(
        "luck", "always|never|fair", "decide whether hits catch their fish", [&server](const Words& words) {
            const std::map<std::string, std::optional<bool>> kinds{{"always", true}, {"never", false}, {"fair", {}}};
            if (!kinds.contains(Word(words, 0))) throw ArgumentError("There is no luck \"{}\"", words[0]);
            RoomOf(server).ground.luck = kinds.at(words[0]);
            return "";
        });
    server.OnCommand("wave", "TRACK [AGE]", "put the track on at once at each open table, AGE seconds into it",
                     [&server](const Words& words) {
                         Room& room = RoomOf(server);
                         const std::string& track = Word(words, 0);
                         if (!room.ground.catalogue.tracks.contains(track))
                             throw ArgumentError("There is no track \"{}\"", track);
                         const double age = words.size() > 1 ? Parse<double>(words[1]) : 0;
                         for (Table& table : room.tables) table.Launch(track, age);
                         return "";
                     });
    server.OnCommand("seat", "1..4", "offer that seat first at the fishing table", [&server](const Words& words) {
        RoomOf(server).firstChoice = std::clamp(Parse<int>(Word(words, 0)), 1, 4);
        return "";
    });
}

void Install(Server& server) {
    GameSocket& game = server.Shared<GameSocket>();
    game.handlers["table_enter"] = std::bind_front(Enter, std::ref(server));
    game.handlers["table_freeze"] = [&server](GameCall& call) { RoomOf(server).TableOf(call.connection).Freeze(); };

    // Each passes over a connection that sits at no table, which is left to whoever else listens.
    const auto atTable = [&server](const GameConnection& from, const auto& action) {
        const auto& room = server.Shared<std::unique_ptr<Room>>();
        if (!room) return;
        for (Table& table : room->tables) {
            if (const int seatId = table.SeatOf(from)) action(table, seatId);
        }
    };
    game.fired += [atTable](GameConnection& from, const FireRecord& shot) {
        atTable(from, [&](Table& table, int seatId) { table.Fire(seatId, shot); });
    };
    game.hit += [atTable](GameConnection& from, const CatchRecord& hit) {
        atTable(from, [&](Table& table, int seatId) { table.Hit(seatId, hit); });
    };
    game.closed += [atTable](GameConnection& from) { atTable(from, [&](Table& table, int) { table.Leave(from); }); };
    AddCommands(server);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
