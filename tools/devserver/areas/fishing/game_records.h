#pragma once

#include <variant>

#include "platform/core/bytes.h"
#include "platform/core/math.h"

// The server's side of the game socket's binary records (docs/wire.md). It shares no code with the client's.
namespace DevServer {

/// Commands 1 and 11.
struct FireRecord {
    int command = 0;
    int64_t userId = 0;
    int64_t tableId = 0;
    int seatId = 0;
    int weaponId = 0;
    Platform::Vec2 target;
    int bulletId = 0;
    int bulletType = 0;  ///< The turret's only.
};

/// Commands 4, 7, 14 and 17.
struct CatchRecord {
    int command = 0;
    int64_t userId = 0;
    int64_t tableId = 0;
    int seatId = 0;
    int bulletId = 0;
    int weaponId = 0;
    int fishId = 0;
    Platform::Vec2 direction;
};

/// Throws `FormatError` for another command, and for a wrong length.
std::variant<FireRecord, CatchRecord> ReadClientRecord(Platform::ByteSpan bytes);

/// A record for the client, written field by field: `ServerRecord(6).U8(bulletId).U16(fishId).U8(reason)`.
struct ServerRecord {
    explicit ServerRecord(int command) : bytes{'$', 'f', 's', static_cast<uint8_t>(command)} {}

    ServerRecord& U8(int64_t value) { return Add(value, 1); }
    ServerRecord& U16(int64_t value) { return Add(value, 2); }
    ServerRecord& U32(int64_t value) { return Add(value, 4); }
    ServerRecord& U64(int64_t value) { return Add(value, 8); }
    ServerRecord& F32(float value);

    Platform::Bytes bytes;

private:
    ServerRecord& Add(int64_t value, int width);
};

}  // namespace DevServer
