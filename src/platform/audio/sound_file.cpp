/*
 * Converts between encoded sound files and 16-bit samples with libsndfile, wholly in memory. The
 * library does its reading and writing through callbacks on a `MemoryFile`, which has to stay in
 * place until the library's handle is closed. Decoding turns the file into floats block by block
 * and clamps them to 16 bits. Encoding feeds the samples in, closes the handle to complete the
 * bytes, and then makes an Ogg result repeatable.
 */
#include "platform/audio/sound_file.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <numeric>

#include <boost/crc.hpp>
#include <sndfile.h>

#include "platform/core/error.h"

namespace Platform {
namespace {

// About 25 minutes of stereo. A small file can decode to any length.
constexpr size_t kMostSamples = size_t{1} << 27;

/// A file in memory: it reads `source`, or grows `written`.
struct MemoryFile {
    // While writing, this views `written`, so that `Length` serves both directions.
    ByteSpan source;
    Bytes written;
    sf_count_t position = 0;

    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(From(self).source); }
    static sf_count_t Tell(void* self) { return From(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // An offset of -20 from the end of 100 bytes gives 80. A place before the start becomes 0,
        // but one past the end is kept: `Read` gives nothing there, and `Write` grows the file to
        // reach it.
        return From(self).position = std::max<sf_count_t>(origin + offset, 0);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = From(self);
        count = std::min(count, Length(self) - file.position);
        if (count <= 0) return 0;
        std::memcpy(target, file.source.data() + file.position, count);
        file.position += count;
        return count;
    }

    static sf_count_t Write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = From(self);
        // Writing 4 bytes at 98 makes 100 bytes 102. Writing them at 4 leaves the length alone, so
        // going back to patch a header does not cut off what follows.
        file.written.resize(std::max(Length(self), file.position + count));
        std::copy_n(static_cast<const uint8_t*>(data), count, file.written.begin() + file.position);
        // Growing may have moved the bytes, so the view is taken again.
        file.source = file.written;
        file.position += count;
        return count;
    }
};

using OpenFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// The returned handle keeps a pointer to `file`, which therefore has to outlive it.
OpenFile Open(MemoryFile& file, int mode, SF_INFO& info, std::string_view name) {
    static SF_VIRTUAL_IO access{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write,
                                &MemoryFile::Tell};
    // The library keeps the reason of a failed open in one global.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    OpenFile open(sf_open_virtual(&access, mode, &info, &file), &sf_close);
    if (!open) throw FormatError("The sound \"{}\" cannot be opened: {}", name, sf_strerror(nullptr));
    return open;
}

int FormatCode(SoundFormat format) {
    switch (format) {
        case SoundFormat::Ogg: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case SoundFormat::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        default: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
}

/// The encoder draws a stream's serial number at random, which would make every build's packages differ.
void FixOggSerialNumber(std::span<uint8_t> pages) {
    constexpr size_t kSerialAt = 14, kChecksumAt = 22, kSegmentCountAt = 26, kSegmentsAt = 27;
    while (!pages.empty()) {
        const auto segments = pages.subspan(kSegmentsAt, pages[kSegmentCountAt]);
        // A page is its fixed header, one length byte for each segment, and the segments
        // themselves. Two segments of 255 and 10 bytes make 27 + 2 + 265 = 294.
        const auto page = pages.first(std::accumulate(segments.begin(), segments.end(), kSegmentsAt + segments.size()));
        std::memcpy(&page[kSerialAt], "HALM", 4);
        // The checksum covers the whole page, the new serial number included, and is reckoned with
        // its own field at zero.
        std::memset(&page[kChecksumAt], 0, 4);
        const uint32_t checksum = boost::crc<32, 0x04C11DB7, 0, 0, false, false>(page.data(), page.size());
        std::memcpy(&page[kChecksumAt], &checksum, 4);
        pages = pages.subspan(page.size());
    }
}

}  // namespace

Waveform DecodeSound(ByteSpan file, std::string_view name) {
    MemoryFile memory{file};
    SF_INFO info{};
    const OpenFile open = Open(memory, SFM_READ, info, name);
    if (info.channels > 2) throw FormatError("The sound \"{}\" has {} channels", name, info.channels);

    // Read as floats: a lossy file overshoots full scale, and the library's own conversion would wrap around.
    Waveform waveform{info.channels, info.samplerate};
    std::array<float, 8192> block;
    // The count is of single samples, not frames, and 0 ends the loop.
    for (sf_count_t count = 0; (count = sf_read_float(open.get(), block.data(), block.size())) > 0;) {
        // Tested before a block is added, so the result may pass the limit by up to one block.
        if (waveform.samples.size() > kMostSamples) throw FormatError("The sound \"{}\" is too long", name);
        for (float sample : std::span(block).first(count)) {
            // 0.5 becomes 16384. Full scale, 1.0, would be 32768, one more than fits, and is held
            // at 32767.
            waveform.samples.push_back(static_cast<int16_t>(std::fmin(std::fmax(sample * 32768, -32768), 32767)));
        }
    }
    // Callers can count on at least one frame.
    if (waveform.Frames() == 0) throw FormatError("The sound \"{}\" holds no samples", name);
    return waveform;
}

Bytes EncodeSound(const Waveform& waveform, SoundFormat format) {
    // Declared before the handle, so that it is still there when the handle closes, also after a
    // throw.
    MemoryFile memory;
    SF_INFO info{.samplerate = waveform.sampleRate, .channels = waveform.channels, .format = FormatCode(format)};
    OpenFile open = Open(memory, SFM_WRITE, info, "being encoded");
    for (std::span rest(waveform.samples); !rest.empty();) {
        // An even block size keeps stereo frames whole.
        const sf_count_t count = sf_write_short(open.get(), rest.data(), std::min<sf_count_t>(std::ssize(rest), 8192));
        if (count <= 0) throw IoError("A sound could not be encoded: {}", sf_strerror(open.get()));
        rest = rest.subspan(count);
    }
    // Closing writes out what the encoder still holds, so the bytes are complete only after it.
    open.reset();
    if (format == SoundFormat::Ogg) FixOggSerialNumber(memory.written);
    return std::move(memory.written);
}

}  // namespace Platform
