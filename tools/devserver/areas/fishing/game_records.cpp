#include "devserver/areas/fishing/game_records.h"

#include <bit>

#include "platform/core/error.h"

namespace DevServer {

using namespace Platform;

std::variant<FireRecord, CatchRecord> ReadClientRecord(ByteSpan bytes) {
    const auto wide = [bytes](size_t offset, size_t width) {
        uint64_t value = 0;
        for (const uint8_t byte : bytes.subspan(offset, width)) value = value << 8 | byte;
        return static_cast<int64_t>(value);
    };
    const auto u16 = [&](size_t offset) { return static_cast<int>(wide(offset, 2)); };
    const auto f32 = [&](size_t offset) { return std::bit_cast<float>(static_cast<uint32_t>(wide(offset, 4))); };

    const int command = bytes.size() > 3 ? bytes[3] : 0;
    if ((command == 1 && bytes.size() == 32) || (command == 11 && bytes.size() == 33)) {
        return FireRecord{command, wide(4, 8),         wide(12, 8), bytes[20],
                          u16(21), {f32(23), f32(27)}, bytes[31],   command == 11 ? bytes[32] : 0};
    }
    if ((command == 4 || command == 7 || command == 14 || command == 17) && bytes.size() == 34) {
        return CatchRecord{command,   wide(4, 8), wide(12, 8), bytes[20],
                           bytes[21], u16(22),    u16(24),     {f32(26), f32(30)}};
    }
    throw FormatError("No record of command {} has {} bytes", command, bytes.size());
}

ServerRecord& ServerRecord::F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }

ServerRecord& ServerRecord::Add(int64_t value, int width) {
    while (width-- > 0) bytes.push_back(static_cast<uint8_t>(value >> 8 * width));
    return *this;
}

}  // namespace DevServer
