/*
 * Holds the players in memory and mirrors them to one JSON file, which is read at construction and
 * rewritten by `Save` when the content differs. An area's record stays raw JSON in `saved` until
 * `Player::State` first asks for it. From then on the typed object in `slots` is the current one,
 * and `Save` turns it back into JSON.
 */
#include "devserver/players.h"

#include "platform/core/text.h"
#include "platform/crypto/cipher.h"

namespace DevServer {

using namespace Platform;

namespace {

// The two ranges lie apart, so that a client that mixes the ids up is refused.
constexpr int64_t kFirstUserId = 10'001;
constexpr int64_t kFirstPlatformUserId = 7'000'001;

}  // namespace

Players::Players(Path path) : file(std::move(path)) {
    if (!Files::Exists(file)) return;
    written = AsArray(ParseJson(Files::ReadText(file), file.native()));
    for (const Json& record : written) {
        Player& player = all.emplace_back();
        static_cast<Account&>(player) = FromJson<Account>(record);
        player.saved = AsObject(RequireMember(record, "areas"));
    }
}

Player& Players::OfGuest(const std::string& uuid) {
    if (const auto known = std::ranges::find(all, uuid, &Account::uuid); known != all.end()) return *known;

    // The ids follow from the position, so the third player gets 10003 and 7000003. This works
    // only while players are appended and never removed, or an id would be given out twice.
    const int64_t index = std::ssize(all);
    Player& player = all.emplace_back();
    player.uuid = uuid;
    player.userId = kFirstUserId + index;
    player.platformUserId = kFirstPlatformUserId + index;
    player.name = fmt::format("雀友{}", player.userId);
    for (std::string* credential : {&player.platformToken, &player.snsToken, &player.token, &player.authorCode}) {
        *credential = RandomDigits();
    }
    return player;
}

Player& Players::Where(const std::function<bool(Player&)>& matches) {
    const auto found = std::ranges::find_if(all, matches);
    if (found == all.end()) throw KeyError("There is no such player");
    return *found;
}

Player& Players::Current() {
    if (!current) throw StateError("Nobody has logged in");
    return *current;
}

void Players::Save() {
    JsonArray records;
    for (Player& player : all) {
        // Only areas that were opened in this run are converted; the others are written back as
        // they were read. A slot has no record if `State` threw while reading it, and its stored
        // JSON is then kept.
        for (const auto& [area, slot] : player.slots) {
            if (slot.record) player.saved[area] = slot.write(slot.record.get());
        }
        records.emplace_back(ToJson<Account>(player)).as_object()["areas"] = player.saved;
    }
    // `written` is replaced only after the file is, so a write that throws is tried again by the
    // next `Save`.
    if (records == written) return;
    Files::WriteText(file, WriteJson(records, {.indented = true}));
    written = std::move(records);
}

// Each byte gives two digits, so the text is twice as long as needed and is cut: for 6 digits, 6
// bytes give 12. Odd counts work too.
std::string RandomDigits(size_t count) { return ToHex(SecureRandomBytes(count)).substr(0, count); }

}  // namespace DevServer
