#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/bytes.h"

namespace Platform {

/// Pixels in memory, one byte a channel, the bottom row first. Any thread may use these functions.
struct Picture {
    /// Bounds on a picture's size. A file's declared size is checked before any memory is set aside for it.
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 32 << 20;

    Picture() = default;
    /// All zero. Throws `ArgumentError` when a side is below 1 or the size is out of bounds.
    Picture(int width, int height, int channels = 4);

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }

    /// Copies a picture of as many channels to (x, y). What falls outside is cut off.
    void Paste(const Picture& source, int x, int y);

    /// The part that starts at (x, y). What lies outside this picture is zero.
    Picture Cut(int x, int y, int cutWidth, int cutHeight) const;

    int width = 0;
    int height = 0;
    int channels = 4;  ///< 4 is red, green, blue and straight alpha; 1 is alpha alone, of a white picture.
    Bytes pixels;
};

/// Decodes a PNG or a JPEG file into four channels. Throws `FormatError`.
Picture DecodePicture(ByteSpan file);

/// The width and height that a PNG or JPEG file declares, from its header alone. Throws `FormatError`, as
/// `DecodePicture` would for that header.
std::pair<int, int> ReadPictureSize(ByteSpan file);

/// The text chunks of a PNG file, by their keywords; none for any other file.
std::map<std::string, std::string> ReadPictureNotes(ByteSpan file);

Bytes EncodePng(const Picture& picture);
Bytes EncodeJpeg(const Picture& picture, int quality = 75);

}  // namespace Platform
