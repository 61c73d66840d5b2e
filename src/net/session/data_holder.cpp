/*
 * Cuts the received byte stream into frames. The caller pushes what one read brought, then calls
 * `TakeFrame` until it returns nothing, which means that more bytes are needed.
 */
#include "net/session/data_holder.h"

#include <utility>

#include "framework/codec/zlib_compress.h"
#include "net/session/frame.h"

namespace Halmora {

using namespace Platform;

void DataHolder::PushData(ByteSpan data) {
    mRecvDataCache.erase(mRecvDataCache.begin(), mRecvDataCache.begin() + std::exchange(taken, 0));
    mRecvDataCache.insert(mRecvDataCache.end(), data.begin(), data.end());
}

std::optional<DataHolder::Received> DataHolder::TakeFrame() {
    const std::span waiting = std::span(mRecvDataCache).subspan(taken);
    if (waiting.size() < Frame::kHeaderSize) return {};
    const size_t packLen = Frame::ReadHeader(waiting.first<Frame::kHeaderSize>());
    // Nothing has been consumed yet, so the header is read again next time. A length of 10 needs
    // 14 bytes in all.
    if (waiting.size() < Frame::kHeaderSize + packLen) return {};

    taken += Frame::kHeaderSize + packLen;
    if (packLen == 0) return Received{};
    const std::span payload = waiting.subspan(Frame::kHeaderSize, packLen);
    // Works in place on the cache. `taken` is already past these bytes, so they cannot be
    // unscrambled twice.
    Frame::Scramble(seed, payload);
    return Received{VelKit::ZlibCompress::DecompressBytesSubOne(payload, Frame::kInflateLimit)};
}

}  // namespace Halmora
