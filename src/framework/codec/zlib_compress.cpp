/*
 * Compresses and inflates byte arrays, and builds the stream, Base64 and file variants on those
 * two calls. Errors of the conversion itself become an empty optional in NoneOnFailure, and the
 * helpers after it pass that emptiness on.
 */
#include "framework/codec/zlib_compress.h"

#include <array>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/base64.h"
#include "platform/storage/compression.h"
#include "platform/storage/files.h"

namespace VelKit::ZlibCompress {

using namespace Platform;

namespace {

// Covers only what runs inside the callable. Arguments such as FromBase64's result or a file's
// contents are computed before it, so their exceptions reach the caller.
std::optional<Bytes> NoneOnFailure(auto convert) {
    try {
        return convert();
    } catch (const std::exception&) {
        return {};
    }
}

std::string RestOf(std::istream& source) {
    std::ostringstream rest;
    CopyStream(source, rest);
    return std::move(rest).str();
}

std::optional<std::stringstream> ToStream(const std::optional<Bytes>& bytes) {
    if (!bytes) return {};
    std::stringstream stream;
    stream << AsChars(*bytes);
    return stream;
}

// Returns before touching the file when there is nothing to write, so a failed conversion leaves
// an existing output alone.
bool ToFile(const std::optional<Bytes>& bytes, const std::string& file) {
    if (!bytes) return false;
    try {
        Files::Write(file, *bytes);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

}  // namespace

void CopyStream(std::istream& input, std::ostream& output) {
    // The last read usually comes up short and sets the fail state, so the loop goes by the count:
    // 4500 bytes are copied as 2000, 2000 and 500, and a count of 0 ends it.
    std::array<char, 2000> chunk;
    while (input.read(chunk.data(), chunk.size()).gcount() > 0) output.write(chunk.data(), input.gcount());
    output.flush();
}

std::optional<std::stringstream> CompressStream(std::istream& source) {
    const std::string plain = RestOf(source);
    // A read error ends the copying just as the end of the data does; bad() tells them apart, so
    // that a cut-off input is not compressed as if it were complete.
    return source.bad() ? std::nullopt : ToStream(CompressBytes(AsBytes(plain)));
}

std::optional<std::stringstream> DecompressStream(std::istream& source) {
    return ToStream(DecompressBytes(AsBytes(RestOf(source))));
}

std::optional<Bytes> CompressBytes(ByteSpan bytes) {
    return NoneOnFailure([&] { return Deflate(bytes); });
}

// The default limit, 256 << 20, is 268,435,456 bytes of output.
std::optional<Bytes> DecompressBytes(ByteSpan bytes, size_t limit) {
    return NoneOnFailure([&] { return Inflate(bytes, limit); });
}

std::optional<std::string> CompressString(std::string_view text) {
    const auto compressed = CompressBytes(AsBytes(text));
    return compressed ? std::optional(ToBase64(*compressed)) : std::nullopt;
}

std::optional<std::string> DecompressString(std::string_view text) {
    const auto plain = DecompressBytes(FromBase64(text));
    return plain ? std::optional(DecodeUtf8(*plain)) : std::nullopt;
}

bool CompressFile(const std::string& fileName, const std::string& compressedFileName) {
    return ToFile(CompressBytes(Files::Read(fileName)), compressedFileName);
}

bool DecompressFile(const std::string& compressedFileName, const std::string& decompressFileName) {
    return ToFile(DecompressBytes(Files::Read(compressedFileName)), decompressFileName);
}

}  // namespace VelKit::ZlibCompress
