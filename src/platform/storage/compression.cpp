/*
 * Packs and unpacks whole byte buffers with zlib. `Deflate` needs one pass, into a buffer of the
 * largest size the result can have. `Inflate` does not know the size ahead, so it grows its buffer
 * until the stream ends, the limit is passed or the data proves bad.
 */
#include "platform/storage/compression.h"

#include <algorithm>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/core/numbers.h"

namespace Platform {
namespace {

struct Inflater : z_stream {
    // The zeroed base selects zlib's own allocator; `inflateInit` reads those fields.
    Inflater() : z_stream() {
        if (inflateInit(this) != Z_OK) throw std::bad_alloc();
    }
    Inflater(const Inflater&) = delete;
    ~Inflater() { inflateEnd(this); }
};

}  // namespace

Bytes Deflate(ByteSpan data) {
    uLongf size = compressBound(data.size());
    Bytes compressed(size);
    if (compress(compressed.data(), &size, data.data(), data.size()) != Z_OK) throw std::bad_alloc();
    compressed.resize(size);
    return compressed;
}

Bytes Inflate(ByteSpan compressed, size_t limit) {
    // Every message from a server comes through here, so each thread keeps its inflater.
    thread_local Inflater stream;
    inflateReset(&stream);
    stream.next_in = compressed.data();
    stream.avail_in = Narrow<uInt>(compressed.size());

    Bytes data;
    for (size_t room = 4 * compressed.size() + 512;; room = data.size()) {
        // One byte beyond the limit tells a result that just fits from one that does not.
        const size_t filled = stream.total_out;
        // 100 compressed bytes give a first buffer of 912 + 1 bytes and, if that fills, one of 913
        // + 913 + 1. `filled` is never above the limit here, so the subtraction cannot wrap.
        data.resize(filled + std::min({room, limit - filled, size_t{1} << 30}) + 1);
        stream.next_out = &data[filled];
        stream.avail_out = static_cast<uInt>(data.size() - filled);

        const int result = inflate(&stream, Z_FINISH);
        if (stream.total_out > limit) throw OverflowError("The data inflates to more than {} bytes", limit);
        if (result == Z_STREAM_END) break;
        // A full buffer asks for another round. With room left, the input ran out or is damaged.
        if (result != Z_BUF_ERROR || stream.avail_out > 0) {
            throw FormatError("Bad compressed data at byte {}: {}", stream.total_in,
                              stream.msg ? stream.msg : "it ends early");
        }
    }
    data.resize(stream.total_out);
    return data;
}

}  // namespace Platform
