// A binary record from the game server, as it is after unscrambling.
#include "fishing/shell/net/binary_records.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Platform::ByteSpan record(data, size);
    try {
        if (Fish::IsBinaryRecord(record)) Fish::ReadServerRecord(record);
    } catch (const Platform::Error&) {
    }
    return 0;
}
