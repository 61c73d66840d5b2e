#pragma once

#include <filesystem>

#include "platform/core/bytes.h"

namespace Pack {

/// Draws an SVG file as a PNG, with rsvg-convert. Each `data-NAME` attribute of its root element becomes the PNG's
/// text chunk NAME. The result is kept in the cache folder under the digest of the file, which must therefore refer
/// to no other. Any thread may call it.
Platform::Bytes DrawSvg(const std::filesystem::path& file, const std::filesystem::path& cacheFolder);

}  // namespace Pack
