#pragma once

#include <mutex>
#include <vector>

#include "fishing/vocabulary.h"
#include "net/session/frame.h"

namespace Fish {

/// What both ends use from the frame after "bind_user" on.
struct KeySwitch {
    std::optional<uint32_t> seed;
    std::optional<Platform::Bytes> key;  ///< For both directions.
};

/// Turns messages into frames and payloads into messages, under the seed and the keys of one connection. Outwards a
/// message is masked with the send key and then the keystream; inwards the order is reversed, and the result inflated.
///
/// The main thread encodes while the receive thread decodes; each frame sees one consistent set of keys.
class NetCoder {
public:
    static constexpr size_t kHeaderSize = Halmora::Frame::kHeaderSize;
    static constexpr size_t kInflateLimit = 65'536;
    static constexpr size_t kRingSize = 128;

    /// Validates nothing: every letter is a digit, and anything else is 0.
    static uint16_t DecodeNumber(std::span<const uint8_t, kHeaderSize> header);
    static void EncodeNumber(std::span<uint8_t, kHeaderSize> header, size_t n);

    /// Writes the whole frame, for which the buffer must have room, and gives its length.
    size_t Encode(Platform::ByteSpan message, std::span<uint8_t> buffer) const;

    /// Unscrambles the payload in place. Gives nothing for a binary record of an unknown command, and throws for
    /// anything that is no message. The server's key upgrade takes effect here.
    std::optional<JsonObject> Decode(std::span<uint8_t> payload);

    void Switch(KeySwitch next);

    /// Gives the slot of the new key. Once the ring is full, that is always the first.
    int AddKey(std::string_view uuid);
    /// These throw `IndexError` for a slot that holds no key.
    void ApplySendKey(int index);
    void ApplyRecvKey(int index);

private:
    mutable std::mutex mutex;
    uint32_t seed = 0;
    Platform::Bytes sendKey;  ///< Empty for none.
    Platform::Bytes recvKey;
    std::vector<Platform::Bytes> keyList;
};

}  // namespace Fish
