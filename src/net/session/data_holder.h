#pragma once

#include <optional>

#include "platform/core/bytes.h"

namespace Halmora {

/// Reassembles the hall server's frames from the byte stream. Used by the receive thread only.
class DataHolder {
public:
    struct Received {
        /// Unscrambled and inflated. None for a keep-alive, and for a payload that does not inflate.
        std::optional<Platform::Bytes> payload;
    };

    explicit DataHolder(int32_t seed) : seed(seed) {}

    void PushData(Platform::ByteSpan data);

    /// Takes the next frame, once it is complete. Throws `FormatError` when the stream has lost its framing.
    std::optional<Received> TakeFrame();

private:
    int32_t seed;
    Platform::Bytes mRecvDataCache;
    size_t taken = 0;  ///< The bytes before this are dropped at the next push, so that a frame costs no move.
};

}  // namespace Halmora
