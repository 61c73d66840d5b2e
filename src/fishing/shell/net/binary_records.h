#pragma once

#include "fishing/vocabulary.h"
#include "platform/core/bytes.h"

// The compact records of the fire and catch traffic: "$fs", a command byte, and big-endian fields. See docs/wire.md.
namespace Fish {

enum RecordCommand : uint8_t {
    CMD_FIRE_VERIFY = 1,
    CMD_FIRE_RESPONSE = 2,
    CMD_FIRE_BROADCAST = 3,
    CMD_CATCH_VERIFY = 4,
    CMD_CATCH_SUCCESS = 5,
    CMD_CATCH_FAILED = 6,
    CMD_CATCH_VERIFY2 = 7,
    CMD_CATCH_SUCCESS2 = 8,
    CMD_TURRET_FIRE_VERIFY = 11,
    CMD_TURRET_FIRE_RESPONSE = 12,
    CMD_TURRET_FIRE_BROADCAST = 13,
    CMD_TURRET_CATCH_VERIFY = 14,
    CMD_TURRET_CATCH_SUCCESS = 15,
    CMD_TURRET_CATCH_FAILED = 16,
    CMD_TURRET_CATCH_VERIFY2 = 17,
    CMD_UPGRADE_PROTOCOL = 18,
};

/// A record for the server, before any scrambling. It is built in place, and never allocates. An id is cut to the width
/// of its field.
class ClientRecord {
public:
    /// With a bullet type, it is the turret's record.
    static ClientRecord Fire(int64_t userId, int64_t tableId, int32_t seatId, int32_t weaponId, Vec2 target,
                             int32_t bulletId, std::optional<int32_t> bulletType = {});
    /// The four catch commands share one layout.
    static ClientRecord Catch(RecordCommand command, int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId,
                              int32_t weaponId, int32_t fishId, Vec2 direction);

    Platform::ByteSpan Bytes() const { return {bytes.data(), size}; }

private:
    ClientRecord(RecordCommand command, int64_t userId, int64_t tableId, int32_t seatId);

    void Append(int64_t value, size_t width);
    void Append(Vec2 point);

    std::array<uint8_t, 34> bytes{};
    size_t size = 0;
};

bool IsBinaryRecord(Platform::ByteSpan payload);

/// The server's record as a message, "cmd" first; nothing for a command that no server sends. Throws `FormatError` when
/// the record ends before its fields do.
std::optional<JsonObject> ReadServerRecord(Platform::ByteSpan record);

}  // namespace Fish
