#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/json/record.h"
#include "platform/storage/files.h"

namespace DevServer {

/// The two accounts of a player, with their credentials, and the hall's balances.
struct Account {
    std::string uuid;  ///< What the guest login knows the player by.
    std::string name;

    int64_t platformUserId = 0;
    std::string platformToken;
    std::string snsToken;  ///< Carries the platform's login over to a product.

    int64_t userId = 0;
    std::string token;
    std::string authorCode;

    std::map<std::string, int64_t> balances{{"chip", 88'000}, {"diamond", 120}, {"bean", 500}, {"conch", 60}};
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (uuid, name, platformUserId, platformToken, snsToken, userId, token, authorCode, balances))

class Player : public Account {
public:
    /// An area's own record of this player, made on first use and kept from run to run. `T` is a described struct, or
    /// anything else that maps to JSON, and is always the same for one name.
    template <class T>
    T& State(const std::string& area) {
        Slot& slot = slots[area];
        if (!slot.record) {
            const Platform::Json* stored = saved.if_contains(area);
            slot.record = std::make_shared<T>(stored ? Platform::FromJson<T>(*stored) : T());
            slot.write = &Platform::Mapping::WriteAs<T>;
        }
        if (slot.write != &Platform::Mapping::WriteAs<T>) throw Platform::TypeError("\"{}\" has two types", area);
        return *static_cast<T*>(slot.record.get());
    }

private:
    friend class Players;

    struct Slot {
        std::shared_ptr<void> record;
        Platform::Mapping::Writer write = nullptr;
    };

    std::map<std::string, Slot> slots;
    Platform::JsonObject saved;
};

/// Everyone who ever logged in. A player stays at one address for as long as the server lives.
class Players {
public:
    explicit Players(Platform::Path file);

    /// The player of that id, who is made if there is none.
    Player& OfGuest(const std::string& uuid);

    /// The player whose member has that value: `By(&Account::userId, 7)`. Throws when there is none.
    template <class T>
    Player& By(T Account::*member, const std::type_identity_t<T>& value) {
        return Where([&](Player& player) { return player.*member == value; });
    }
    Player& Where(const std::function<bool(Player&)>& matches);

    /// The one that commands act on: who last logged in. Throws when nobody has.
    Player& Current();
    void SetCurrent(Player& player) { current = &player; }

    std::deque<Player>& All() { return all; }

    /// Writes the file, if anything has changed.
    void Save();

private:
    Platform::Path file;
    std::deque<Player> all;
    Player* current = nullptr;
    Platform::JsonArray written;
};

/// Hexadecimal digits that nobody can guess.
std::string RandomDigits(size_t count = 32);

}  // namespace DevServer
