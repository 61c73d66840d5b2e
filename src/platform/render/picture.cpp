/*
 * Converts between PNG or JPEG data and pixels in memory, and copies rectangles between pictures.
 * Decoding picks the library by the first bytes, reads the header, checks the declared size, and
 * only then allocates and reads the rows. Files store the top row first and `Picture` the bottom
 * row, so each decoder and encoder turns the rows over. Failures in libpng and libjpeg end as
 * `FormatError`, with the library state released by destructors.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "platform/core/error.h"

namespace Platform {
namespace {

// The 64-bit parameters hold any unsigned 32-bit size from a file without wrapping. 8192 x 4096 is
// exactly the limit of 33554432 pixels and passes; 8192 x 8192 has sides in range but fails.
bool IsInBounds(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= Picture::kMaxSide && height <= Picture::kMaxSide &&
           width * height <= Picture::kMaxPixels;
}

// The destructor frees what libpng holds even when `Check` throws. A copy would free the same
// state twice, so copying is deleted.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw FormatError("Bad PNG data: {}", std::string_view(message));
    }
};

void CheckDeclaredSize(uint32_t width, uint32_t height) {
    if (!IsInBounds(width, height)) throw FormatError("A picture of {} x {} pixels is too large", width, height);
}

Picture OfDeclaredSize(uint32_t width, uint32_t height) {
    // Checking here makes a bad file raise `FormatError`, where the constructor alone would raise
    // `ArgumentError`.
    CheckDeclaredSize(width, height);
    return Picture(static_cast<int>(width), static_cast<int>(height));
}

void BeginPng(Png& png, ByteSpan file) { png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size())); }

Picture DecodePng(ByteSpan file) {
    Png png;
    BeginPng(png, file);
    Picture picture = OfDeclaredSize(png.width, png.height);
    // Set after the header is read, since that call stores the file's own format here; libpng then
    // converts to four channels.
    png.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit samples without gamma information as sRGB rather than linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // A negative stride makes libpng write the rows bottom up, though the pointer is still the
    // start of the buffer.
    png.Check(png_image_finish_read(&png, nullptr, picture.pixels.data(), -4 * picture.width, nullptr));
    return picture;
}

/// A JPEG coder or decoder. The library reports a failure by a long jump, which `Run` turns into an exception.
template <class State>
class Jpeg {
public:
    Jpeg() {
        state.err = jpeg_std_error(&errors);
        state.client_data = &escape;
        // The library's default handler ends the process, so it is replaced before any other call
        // can fail. Creating the coder keeps both `err` and `client_data`.
        errors.error_exit = [](j_common_ptr failed) { std::longjmp(*static_cast<jmp_buf*>(failed->client_data), 1); };
        errors.output_message = [](j_common_ptr) {};
    }
    Jpeg(const Jpeg&) = delete;
    ~Jpeg() { jpeg_destroy(Common()); }

    /// `calls` must hold no object that has a destructor.
    template <class Calls>
    void Run(Calls calls) {
        // A failure returns here a second time with 1. The jump skips destructors inside `calls`,
        // and its target is valid only while `Run` is active, so library calls that can fail
        // belong inside it.
        if (setjmp(escape) == 0) return calls(&state);
        char message[JMSG_LENGTH_MAX];
        errors.format_message(Common(), message);
        throw FormatError("Bad JPEG data: {}", std::string_view(message));
    }

    State state{};

private:
    j_common_ptr Common() { return reinterpret_cast<j_common_ptr>(&state); }

    jpeg_error_mgr errors{};
    jmp_buf escape{};
};

void BeginJpeg(Jpeg<jpeg_decompress_struct>& jpeg, ByteSpan file) {
    jpeg.Run([&](j_decompress_ptr state) {
        jpeg_create_decompress(state);
        // The library reads straight from `file` without copying, so the bytes must outlive the
        // decoding.
        jpeg_mem_src(state, file.data(), file.size());
        jpeg_read_header(state, TRUE);
    });
}

Picture DecodeJpeg(ByteSpan file) {
    Jpeg<jpeg_decompress_struct> jpeg;
    BeginJpeg(jpeg, file);
    // Made between the two runs, because a jump out of `Run` would skip the picture's destructor.
    Picture picture = OfDeclaredSize(jpeg.state.image_width, jpeg.state.image_height);
    jpeg.Run([&](j_decompress_ptr state) {
        // Must come after the header, which sets a default, and before decompression starts. This
        // libjpeg-turbo format fills alpha with 255.
        state->out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(state);
        for (int y = picture.height - 1; y >= 0; --y) {
            JSAMPROW row = picture.At(0, y);
            jpeg_read_scanlines(state, &row, 1);
        }
    });
    return picture;
}

}  // namespace

Picture::Picture(int width, int height, int channels) : width(width), height(height), channels(channels) {
    if (!IsInBounds(width, height)) throw ArgumentError("A picture cannot be {} x {} pixels", width, height);
    if (channels != 1 && channels != 4) throw ArgumentError("A picture cannot have {} channels", channels);
    pixels.resize(static_cast<size_t>(width) * height * channels);
}

void Picture::Paste(const Picture& source, int x, int y) {
    if (source.channels != channels) throw ArgumentError("The two pictures differ in their channels");
    // Leaving early also keeps the sums below from overflowing for a huge x or y.
    if (x >= width || y >= height) return;
    const int left = std::max(x, 0);
    // A source 4 wide pasted at x = -2 covers columns 0 to 1 here and is read from its column 2.
    // With no overlap `left` is not below `right`, and nothing is copied.
    const int right = std::min(x + source.width, width);
    for (int row = std::max(y, 0); left < right && row < std::min(y + source.height, height); ++row) {
        std::memcpy(At(left, row), source.At(left - x, row - y), static_cast<size_t>(right - left) * channels);
    }
}

Picture Picture::Cut(int x, int y, int cutWidth, int cutHeight) const {
    Picture part(cutWidth, cutHeight, channels);
    // Pasting at the negated corner moves column x of this picture to column 0 of the part, and
    // `Paste` does the clipping.
    part.Paste(*this, -x, -y);
    return part;
}

Picture DecodePicture(ByteSpan file) {
    if (AsChars(file).starts_with("\x89PNG")) return DecodePng(file);
    if (AsChars(file).starts_with("\xff\xd8")) return DecodeJpeg(file);
    throw FormatError("The data is neither a PNG nor a JPEG picture");
}

std::pair<int, int> ReadPictureSize(ByteSpan file) {
    uint32_t width = 0, height = 0;
    if (AsChars(file).starts_with("\x89PNG")) {
        Png png;
        BeginPng(png, file);
        width = png.width, height = png.height;
    } else if (AsChars(file).starts_with("\xff\xd8")) {
        Jpeg<jpeg_decompress_struct> jpeg;
        BeginJpeg(jpeg, file);
        width = jpeg.state.image_width, height = jpeg.state.image_height;
    } else {
        throw FormatError("The data is neither a PNG nor a JPEG picture");
    }
    CheckDeclaredSize(width, height);
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::map<std::string, std::string> ReadPictureNotes(ByteSpan file) {
    // After the signature, each chunk is a length, a type, that many bytes and a checksum.
    constexpr size_t kSignature = 8, kFraming = 12;
    std::map<std::string, std::string> notes;
    if (!AsChars(file).starts_with("\x89PNG")) return notes;
    for (size_t at = kSignature; at + kFraming <= file.size();) {
        const size_t length = png_get_uint_32(&file[at]);
        // `substr` clips a length that runs beyond the end of the file.
        const std::string_view data = AsChars(file).substr(at + 8, length);
        const size_t split = data.find('\0');
        if (AsChars(file).substr(at + 4, 4) == "tEXt" && split != data.npos) {
            // A zero byte parts the keyword from its text. For a repeated keyword `emplace` keeps
            // the first text.
            notes.emplace(data.substr(0, split), data.substr(split + 1));
        }
        at += length + kFraming;
    }
    return notes;
}

Bytes EncodePng(const Picture& picture) {
    Png png;
    png.width = picture.width;
    png.height = picture.height;
    png.format = picture.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    // An upper bound that depends on the size and format set above; the write then replaces it
    // with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    const int stride = -picture.channels * picture.width;
    png.Check(png_image_write_to_memory(&png, file.data(), &size, 0, picture.pixels.data(), stride, nullptr));
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

Bytes EncodeJpeg(const Picture& picture, int quality) {
    struct Output {
        ~Output() { std::free(bytes); }
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
    } output;
    // Declared after `output`, so the coder is destroyed before the buffer it writes to is freed,
    // also when `Run` throws.
    Jpeg<jpeg_compress_struct> jpeg;
    jpeg.Run([&](j_compress_ptr state) {
        jpeg_create_compress(state);
        jpeg_mem_dest(state, &output.bytes, &output.size);
        state->image_width = picture.width;
        state->image_height = picture.height;
        state->input_components = picture.channels;
        state->in_color_space = picture.channels == 4 ? JCS_EXT_RGBA : JCS_GRAYSCALE;
        // The defaults depend on the input colour space, and would overwrite the quality if they
        // were set after it.
        jpeg_set_defaults(state);
        jpeg_set_quality(state, quality, TRUE);
        jpeg_start_compress(state, TRUE);
        for (int y = picture.height - 1; y >= 0; --y) {
            // The library's row type is not const, but compression only reads the row.
            auto* row = const_cast<JSAMPROW>(picture.At(0, y));
            jpeg_write_scanlines(state, &row, 1);
        }
        jpeg_finish_compress(state);
    });
    return Bytes(output.bytes, output.bytes + output.size);
}

}  // namespace Platform
