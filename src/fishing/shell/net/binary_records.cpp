/*
 * Builds the client's fire and catch records byte by byte, and turns the server's records into
 * JSON objects by table. Outwards, `Fire` and `Catch` start from the constructor's common head and
 * append their own fields in wire order. Inwards, the command byte picks a `Layout`, whose field
 * list steers one `Reader` through the rest of the record. Fields carry neither names nor tags, so
 * their order and widths are the whole contract with the server.
 */
#include "fishing/shell/net/binary_records.h"

#include <bit>

#include "platform/json/record.h"

namespace Fish {

using namespace Platform;

namespace {

// No JSON text starts with "$", so these three bytes alone tell a record from a JSON message.
constexpr std::string_view kMarker = "$fs";

/// `Items32` and `Items64` are a count of one byte, and then that many pairs of an id and an amount of that width.
enum Kind { U8, U16, U64, F32, Items32, Items64 };

// The name becomes the key in the JSON message; the kind fixes how many bytes are consumed.
struct Field {
    std::string_view name;
    Kind kind;
};

constexpr Field kFireResponse[] = {
    {"bulletId", U8}, {"weaponId", U16}, {"reason", U8}, {"gold", U64}, {"totalGold", U64}};
constexpr Field kFireBroadcast[] = {{"seatId", U8}, {"bulletId", U8}, {"weaponId", U16},
                                    {"x", F32},     {"y", F32},       {"gold", U64}};
constexpr Field kCatchSuccess[] = {{"seatId", U8}, {"bulletId", U8}, {"weaponId", U16}, {"fishId", U16},
                                   {"dirx", F32},  {"diry", F32},    {"items", Items32}};
// Differs from `kCatchSuccess` only in the width of an amount: an item takes 2 + 8 = 10 bytes
// here, and 2 + 4 = 6 there.
constexpr Field kCatchSuccess2[] = {{"seatId", U8}, {"bulletId", U8}, {"weaponId", U16}, {"fishId", U16},
                                    {"dirx", F32},  {"diry", F32},    {"items", Items64}};
constexpr Field kCatchFailed[] = {{"bulletId", U8}, {"fishId", U16}, {"reason", U8}};
constexpr Field kTurretFireResponse[] = {{"bulletId", U8}, {"bulletType", U8}, {"weaponId", U16},
                                         {"reason", U8},   {"gold", U64},      {"totalGold", U64}};
constexpr Field kTurretFireBroadcast[] = {{"seatId", U8}, {"bulletId", U8}, {"bulletType", U8}, {"weaponId", U16},
                                          {"x", F32},     {"y", F32},       {"gold", U64}};
constexpr Field kUpgradeProtocol[] = {{"key", U8}};

// Two commands may share a field list, as the plain and the turret catches do; then only "cmd"
// tells the messages apart.
struct Layout {
    RecordCommand command;
    std::string_view cmd;
    std::span<const Field> fields;
};

constexpr Layout kServerRecords[] = {
    {CMD_FIRE_RESPONSE, "fire_response", kFireResponse},
    {CMD_FIRE_BROADCAST, "fire_broadcast", kFireBroadcast},
    {CMD_CATCH_SUCCESS, "catch_success", kCatchSuccess},
    {CMD_CATCH_FAILED, "catch_failed", kCatchFailed},
    {CMD_CATCH_SUCCESS2, "catch_success2", kCatchSuccess2},
    {CMD_TURRET_FIRE_RESPONSE, "turret_fire_response", kTurretFireResponse},
    {CMD_TURRET_FIRE_BROADCAST, "turret_fire_broadcast", kTurretFireBroadcast},
    {CMD_TURRET_CATCH_SUCCESS, "turret_catch_success", kCatchSuccess},
    {CMD_TURRET_CATCH_FAILED, "turret_catch_failed", kCatchFailed},
    {CMD_UPGRADE_PROTOCOL, "upgrade_protocol", kUpgradeProtocol},
};

// Takes values off the front of bytes that it does not own, so the calls must follow the order of
// the fields.
class Reader {
public:
    explicit Reader(ByteSpan bytes) : rest(bytes) {}

    template <std::integral T>
    T Take() {
        if (rest.size() < sizeof(T)) throw FormatError("The binary record is too short");
        uint64_t value = 0;
        // The highest byte comes first: 01 2C gives 1 * 256 + 44 = 300.
        for (const uint8_t byte : rest.first(sizeof(T))) value = value << 8 | byte;
        rest = rest.subspan(sizeof(T));
        // For a signed type the top bit becomes the sign: FF FF FF FE is -2 as an `Items32`
        // amount.
        return static_cast<T>(value);
    }

    Json Take(Kind kind) {
        switch (kind) {
            case U8: return ToJson(Take<uint8_t>());
            case U16: return ToJson(Take<uint16_t>());
            case U64: return ToJson(Take<uint64_t>());
            case F32: return std::bit_cast<float>(Take<uint32_t>());
            case Items32: return TakeItems<int32_t>();
            case Items64: return TakeItems<uint64_t>();
        }
        return {};
    }

private:
    template <class Amount>
    JsonArray TakeItems() {
        JsonArray items(Take<uint8_t>());
        // Braces evaluate from left to right, so the id is read before the amount. Function
        // arguments would not promise that.
        for (Json& item : items) item = JsonObject{{"itemId", Take(U16)}, {"count", ToJson(Take<Amount>())}};
        return items;
    }

    ByteSpan rest;
};

}  // namespace

// The head takes 3 + 1 + 8 + 8 + 1 = 21 bytes. `Fire` adds 11, or 12 for a turret, and `Catch`
// adds 13, which fills the 34 bytes of the array exactly. `Append` checks no bounds, so a further
// field in `Catch` needs a larger array.
ClientRecord::ClientRecord(RecordCommand command, int64_t userId, int64_t tableId, int32_t seatId) {
    for (const char character : kMarker) Append(character, 1);
    Append(command, 1);
    Append(userId, 8);
    Append(tableId, 8);
    Append(seatId, 1);
}

ClientRecord ClientRecord::Fire(int64_t userId, int64_t tableId, int32_t seatId, int32_t weaponId, Vec2 target,
                                int32_t bulletId, std::optional<int32_t> bulletType) {
    ClientRecord record(bulletType ? CMD_TURRET_FIRE_VERIFY : CMD_FIRE_VERIFY, userId, tableId, seatId);
    record.Append(weaponId, 2);
    record.Append(target);
    record.Append(bulletId, 1);
    if (bulletType) record.Append(*bulletType, 1);
    return record;
}

ClientRecord ClientRecord::Catch(RecordCommand command, int64_t userId, int64_t tableId, int32_t seatId,
                                 int32_t bulletId, int32_t weaponId, int32_t fishId, Vec2 direction) {
    ClientRecord record(command, userId, tableId, seatId);
    record.Append(bulletId, 1);
    record.Append(weaponId, 2);
    record.Append(fishId, 2);
    record.Append(direction);
    return record;
}

// Writes the lowest `width` bytes, the highest of them first, and drops what lies above: 300
// becomes 01 2C in two bytes, but 2C in one.
void ClientRecord::Append(int64_t value, size_t width) {
    while (width-- > 0) bytes[size++] = static_cast<uint8_t>(value >> 8 * width);
}

void ClientRecord::Append(Vec2 point) {
    // The bits of the float travel, not its rounded value; `Reader` turns them back the same way
    // for `F32`.
    Append(std::bit_cast<uint32_t>(point.x), 4);
    Append(std::bit_cast<uint32_t>(point.y), 4);
}

bool IsBinaryRecord(ByteSpan payload) { return AsChars(payload).starts_with(kMarker); }

std::optional<JsonObject> ReadServerRecord(ByteSpan record) {
    // Skips the marker without comparing it, so ask `IsBinaryRecord` first. The minimum keeps
    // `subspan` within a shorter record, for which `Take` then throws.
    Reader reader(record.subspan(std::min(record.size(), kMarker.size())));
    const auto layout = std::ranges::find(kServerRecords, reader.Take<uint8_t>(), &Layout::command);
    if (layout == std::end(kServerRecords)) return std::nullopt;

    JsonObject message{{"cmd", layout->cmd}};
    for (const Field& field : layout->fields) message[field.name] = reader.Take(field.kind);
    return message;
}

}  // namespace Fish
