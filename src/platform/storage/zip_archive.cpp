/*
 * Reads ZIP archives through libzip and holds each entry to the size it claims. The constructor
 * lists the entries and checks their total against the limit before anything is inflated. Read and
 * ExtractTo both inflate through Stream, which passes an entry on in pieces and throws when its
 * length or data is wrong.
 */
#include "platform/storage/zip_archive.h"

#include <algorithm>
#include <array>

#include <zip.h>

#include "platform/core/error.h"
#include "platform/storage/file.h"
#include "platform/storage/files.h"

namespace Platform {
namespace {

zip_t* Open(const Path& file) {
    int code = 0;
    if (zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code)) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw IoError("Cannot open the archive {}: {}", file.native(), reason);
}

}  // namespace

ZipArchive::ZipArchive(const Path& file, uint64_t limit) : source(file), archive(Open(file), zip_discard) {
    uint64_t left = limit;
    for (int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive.get(), index, 0, &status) != 0) {
            throw IoError("{}: entry {}: {}", source, index, zip_strerror(archive.get()));
        }
        // Comparing with what is left avoids a sum that could overflow. With a limit of 100 and
        // entries of 60 and 50, 40 are left after the first, and the second throws.
        if (status.size > left) throw OverflowError("{}: {}: the archive exceeds {} bytes", source, status.name, limit);
        left -= status.size;
        entries.push_back({status.name, status.size});
    }
}

Bytes ZipArchive::Read(std::string_view name) const {
    // When several entries share the name, the first one is read.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) throw KeyError("{} has no entry {}", source, name);
    Bytes content;
    Stream(found - entries.begin(), [&](ByteSpan piece) { content.insert(content.end(), piece.begin(), piece.end()); });
    return content;
}

void ZipArchive::ExtractTo(const Path& folder) const {
    // The first pass resolves each name and inflates each file into nothing, and writing starts
    // only when all have passed. Each file is therefore inflated twice, but is never held in
    // memory whole.
    std::vector<std::pair<size_t, std::string>> checked;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].IsFolder()) continue;
        try {
            checked.emplace_back(index, Files::JoinInside(folder, entries[index].name));
        } catch (const ArgumentError& error) {
            throw ArgumentError("{}: {}", source, error.what());
        }
        Stream(index, [](ByteSpan) {});
    }
    for (const auto& [index, destination] : checked) {
        File file(destination, File::Mode::Replace);
        Stream(index, [&](ByteSpan piece) { file.Write(piece); });
    }
}

void ZipArchive::Stream(size_t index, const std::function<void(ByteSpan)>& sink) const {
    const Entry& entry = entries[index];
    const auto damaged = [&](const char* reason) { return FormatError("{}: {}: {}", source, entry.name, reason); };

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    if (!file) throw damaged(zip_strerror(archive.get()));

    std::array<uint8_t, 64 << 10> piece;
    uint64_t left = entry.size;
    // An error is a negative count, which also enters the loop. Reading goes on until 0 because
    // libzip checks the checksum at the end of the data.
    while (const int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
        if (count < 0) throw damaged(zip_file_strerror(file.get()));
        // Checked before the sink is called, so the sink never gets more than the claimed size. If
        // an entry claims 100000 bytes and the first piece has 65536, a next piece of more than
        // 34464 throws.
        if (std::cmp_greater(count, left)) throw damaged("longer than it claims");
        left -= count;
        sink(ByteSpan(piece).first(count));
    }
    if (left > 0) throw damaged("shorter than it claims");
}

}  // namespace Platform
