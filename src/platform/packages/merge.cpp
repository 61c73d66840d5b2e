/*
 * Rebuilds a file in memory from a slice of an archive and a set of old files. The slice starts
 * with the digest of the result, and steps follow that either carry new bytes or copy a range of
 * an old file. Helpers report trouble by throwing, and `merge` turns the kind of exception into a
 * status. The new file is written only after the digest matches.
 */
#include "platform/packages/merge.h"

#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/storage/file.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

constexpr size_t kDigestSize = 32;

/// Takes bytes off the front.
ByteSpan Take(ByteSpan& rest, uint64_t count) {
    if (count > rest.size()) throw FormatError("The slice reaches past an end");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

uint32_t TakeNumber(ByteSpan& rest) {
    const ByteSpan bytes = Take(rest, 4);
    // The lowest byte comes first: 44, 1, 0, 0 gives 300. The last byte is widened before its
    // shift, since 128 or more would not fit a signed int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

Bytes ReadSlice(const std::string& tarfile, int64_t position, int64_t size) {
    File archive(tarfile, File::Mode::Read);
    // Subtracting from the archive's size keeps a huge position or size from overflowing a sum.
    if (position < 0 || size < 0 || size > static_cast<int64_t>(archive.Size()) - position) {
        throw ArgumentError("The slice lies outside the archive");
    }
    Bytes slice(static_cast<size_t>(size));
    archive.Seek(static_cast<uint64_t>(position));
    archive.Read(slice);
    return slice;
}

ByteSpan TakePiece(ByteSpan& slice, const std::vector<Bytes>& references) {
    const uint8_t step = Take(slice, 1)[0];
    if (step == 'A') return Take(slice, TakeNumber(slice));
    if (step != 'C') throw FormatError("The slice has an unknown step");

    // A copy step holds three numbers: which old file, where in it, and how many bytes. 0, 100, 20
    // copies bytes 100 to 119 of the first. `reference` is a local view, so taking from it leaves
    // the old file whole for later steps.
    ByteSpan reference = At(references, TakeNumber(slice));
    Take(reference, TakeNumber(slice));
    return Take(reference, TakeNumber(slice));
}

Bytes Build(ByteSpan slice, const std::vector<Bytes>& references) {
    const ByteSpan digest = Take(slice, kDigestSize);
    Bytes result;
    while (!slice.empty()) {
        const ByteSpan piece = TakePiece(slice, references);
        result.insert(result.end(), piece.begin(), piece.end());
    }
    if (!std::ranges::equal(Sha256(result), digest)) throw FormatError("The result has another digest");
    return result;
}

}  // namespace

MergeStatus merge(const std::string& olddir, const std::string& oldfiles, const std::string& tarfile, int64_t tarpos,
                  int64_t tarsize, const std::string& newfile) {
    try {
        std::vector<Bytes> references;
        for (const std::string& reference : Split(oldfiles, ',', EmptyPieces::Drop)) {
            // Copy steps refer to the old files by their place in this list, so its order must be
            // kept. A piece without "=" is a name as a whole.
            references.push_back(Files::Read(Files::JoinInside(olddir, reference.substr(0, reference.find('=')))));
        }
        Files::Write(newfile, Build(ReadSlice(tarfile, tarpos, tarsize), references));
        return MergeStatus::Merged;
    } catch (const ArgumentError&) {
        return MergeStatus::Refused;
    } catch (const IoError&) {
        return MergeStatus::Unreadable;
    } catch (const std::exception&) {
        // The handlers are tried in order, so this one gets what the two above let through, such
        // as a `FormatError` from a broken slice.
        return MergeStatus::Damaged;
    }
}

}  // namespace Platform
