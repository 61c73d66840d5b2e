// The hall server's byte stream: the first two bytes are the session seed, the third says how the rest is cut into
// reads, and the rest is what the server sends.
#include "net/session/data_holder.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    Halmora::DataHolder holder(data[0] << 8 | data[1]);
    const size_t chunk = 1 + data[2] % 64;
    try {
        for (size_t at = 3; at < size; at += chunk) {
            holder.PushData({data + at, std::min(chunk, size - at)});
            while (holder.TakeFrame()) {
            }
        }
    } catch (const Platform::Error&) {
    }
    return 0;
}
