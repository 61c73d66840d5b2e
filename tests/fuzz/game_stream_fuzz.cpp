// The game server's payloads, one after another, each behind its length: what the fishing socket's receive thread
// hands to its codec, through the key upgrade that a payload can carry.
#include "fishing/shell/net/net_coder.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fish::NetCoder coder;
    coder.AddKey("0123456789abcdef0123456789abcdef");
    std::vector<uint8_t> payload;
    for (size_t at = 0; at + Fish::NetCoder::kHeaderSize <= size;) {
        const std::span<const uint8_t, Fish::NetCoder::kHeaderSize> header(data + at, Fish::NetCoder::kHeaderSize);
        at += Fish::NetCoder::kHeaderSize;
        const size_t length = std::min<size_t>(Fish::NetCoder::DecodeNumber(header), size - at);
        payload.assign(data + at, data + at + length);
        at += length;
        try {
            coder.Decode(payload);
        } catch (const Platform::Error&) {
        }
    }
    return 0;
}
