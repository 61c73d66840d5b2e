#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

struct zip;

namespace Platform {

/// A ZIP archive that may be hostile. Use each from one thread at a time. Every error names the archive.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        uint64_t size = 0;  ///< Inflated. An entry that turns out longer is an error.

        bool IsFolder() const { return name.ends_with('/') || name.ends_with('\\'); }
    };

    /// Throws `IoError` when the file is not an archive, and `OverflowError` when its entries come to more than
    /// `limit` bytes.
    explicit ZipArchive(const std::filesystem::path& file, uint64_t limit = uint64_t{2} << 30);

    /// In archive order.
    const std::vector<Entry>& Entries() const { return entries; }

    /// Throws `KeyError` when there is no such entry, and `FormatError` when it is damaged.
    Bytes Read(std::string_view name) const;

    /// Writes every file into the folder, replacing those that are there. A damaged entry (`FormatError`) or a name
    /// that leads outside (`ArgumentError`) changes nothing.
    void ExtractTo(const std::filesystem::path& folder) const;

private:
    void Stream(size_t index, const std::function<void(ByteSpan)>& sink) const;

    std::string source;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::vector<Entry> entries;
};

}  // namespace Platform
