/*
 * Packs messages into frames and unpacks payloads, with the seed and keys that one mutex guards.
 * `Switch` and the two apply methods change these between frames, and the ring that `AddKey` fills
 * holds the keys that an upgrade picks by slot.
 */
#include "fishing/shell/net/net_coder.h"

#include "fishing/shell/net/binary_records.h"
#include "fishing/shell/net/crypto_utility.h"
#include "platform/crypto/digest.h"
#include "platform/storage/compression.h"

namespace Fish {

using namespace Platform;
namespace Frame = Halmora::Frame;

namespace {

int Ascii2Int(uint8_t digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 10;
    return digit >= 'A' && digit <= 'Z' ? digit - 'A' + 10 : 0;
}

}  // namespace

uint16_t NetCoder::DecodeNumber(std::span<const uint8_t, kHeaderSize> header) {
    int number = 0;
    // Each digit shifts the earlier ones up by 16: 1, 2 and C give 1, then 18, then 300.
    for (const uint8_t digit : header) number = number * 16 + Ascii2Int(digit);
    return static_cast<uint16_t>(number);
}

void NetCoder::EncodeNumber(std::span<uint8_t, kHeaderSize> header, size_t n) {
    Frame::WriteHeader(static_cast<uint16_t>(n), header);
}

size_t NetCoder::Encode(ByteSpan message, std::span<uint8_t> buffer) const {
    const size_t length = kHeaderSize + message.size();
    // Checked before anything is written, so a refused message leaves the buffer as it was.
    if (length > buffer.size()) throw OverflowError("A frame of {} bytes does not fit in {}", length, buffer.size());
    EncodeNumber(buffer.first<kHeaderSize>(), message.size());
    const std::span<uint8_t> payload = buffer.subspan(kHeaderSize, message.size());
    // Masking works on this copy, so the caller's message stays intact. The header stays unmasked.
    std::ranges::copy(message, payload.begin());

    const std::scoped_lock lock(mutex);
    CryptoUtility::XorCoding(payload, sendKey);
    Frame::Scramble(static_cast<int32_t>(seed), payload);
    return length;
}

std::optional<JsonObject> NetCoder::Decode(std::span<uint8_t> payload) {
    {
        const std::scoped_lock lock(mutex);
        Frame::Scramble(static_cast<int32_t>(seed), payload);
        CryptoUtility::XorCoding(payload, recvKey);
    }
    const Bytes plain = Inflate(payload, kInflateLimit);
    if (IsBinaryRecord(plain)) {
        std::optional<JsonObject> message = ReadServerRecord(plain);
        // The lock above is released by now, as `ApplyRecvKey` takes it again. The new key serves
        // from the next payload on.
        if (message && message->at("cmd") == "upgrade_protocol") ApplyRecvKey(AsInt(message->at("key")));
        return message;
    }
    Json message = ParseJson(DecodeUtf8(plain), "the message");
    if (!message.is_object()) throw FormatError("The message is no JSON object");
    return std::move(message.get_object());
}

void NetCoder::Switch(KeySwitch next) {
    const std::scoped_lock lock(mutex);
    if (next.seed) seed = *next.seed;
    // Assigns from the right: `recvKey` takes the bytes over, and `sendKey` copies them. An absent
    // part keeps its current value.
    if (next.key) sendKey = recvKey = std::move(*next.key);
}

int NetCoder::AddKey(std::string_view uuid) {
    const std::scoped_lock lock(mutex);
    const size_t slot = keyList.size() % kRingSize;
    if (keyList.size() < kRingSize) keyList.emplace_back();
    keyList[slot] = Sha1(AsBytes(uuid));
    return static_cast<int>(slot);
}

void NetCoder::ApplySendKey(int index) {
    const std::scoped_lock lock(mutex);
    // A copy, so a later `AddKey` into the same slot does not change the key in use.
    sendKey = At(keyList, index);
}

void NetCoder::ApplyRecvKey(int index) {
    const std::scoped_lock lock(mutex);
    recvKey = At(keyList, index);
}

}  // namespace Fish
