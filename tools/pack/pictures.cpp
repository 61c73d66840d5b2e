/*
 * Draws an SVG by running an external converter and adds the root element's data attributes to the
 * PNG it returns. `DrawSvg` first looks in the cache; on a miss, it collects the converter's
 * output through a pipe and splices the text chunks in behind the PNG's header. The finished file
 * is what gets cached, so a hit needs neither step.
 */
#include "pack/pictures.h"

#include <regex>

#include <boost/crc.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/storage/files.h"

using namespace Platform;

namespace Pack {
namespace {

/// The signature and the header chunk, which must come first.
constexpr size_t kPngHeadSize = 33;

Bytes ReadToEnd(int descriptor) {
    Bytes bytes;
    uint8_t piece[1 << 14];
    // `read` gives 0 only once every copy of the pipe's writing end is closed; an error, below 0,
    // ends the loop as well.
    for (ssize_t count; (count = read(descriptor, piece, sizeof piece)) > 0;) {
        bytes.insert(bytes.end(), piece, piece + count);
    }
    return bytes;
}

/// What the converter has to say about a bad file goes to our own standard error.
Bytes RunConverter(const std::filesystem::path& file) {
    int ends[2];
    // Close-on-exec keeps both ends out of other processes. A converter started at the same time
    // by another thread would otherwise hold this writing end open and delay the end of the data.
    if (pipe2(ends, O_CLOEXEC) != 0) throw IoError("No pipe can be opened to rsvg-convert");

    std::string program = "rsvg-convert", input = std::filesystem::absolute(file);
    char* arguments[] = {program.data(), input.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the child keeps it as its standard output.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Our own writing end has to go before the reading starts, or the end of the data would never
    // come.
    close(ends[1]);
    // Reading comes before waiting: a child with more output than the pipe holds blocks until
    // someone reads, and would never exit.
    Bytes png = ReadToEnd(ends[0]);
    close(ends[0]);

    // This is checked only now, so that both descriptors are closed on failure too.
    if (!started) throw IoError("rsvg-convert cannot be run: install librsvg2-bin");
    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is 0 only for a normal exit with code 0, so a child killed by a signal fails
    // here as well. The size check makes sure that there is a header to insert behind.
    if (status != 0 || png.size() < kPngHeadSize) throw FormatError("rsvg-convert cannot draw it");
    return png;
}

void AppendBigEndian(Bytes& bytes, uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(number >> shift));
}

void AppendTextChunk(Bytes& chunks, const std::string& name, const std::string& value) {
    // The zero byte divides name from value, as the PNG format asks.
    const std::string body = "tEXt" + name + '\0' + value;
    boost::crc_32_type check;
    check.process_bytes(body.data(), body.size());
    // The length leaves out the four letters of the type, while the checksum includes them: "a"
    // with "bc" makes a body of 8 bytes and a length of 4.
    AppendBigEndian(chunks, static_cast<uint32_t>(body.size() - 4));
    chunks.insert(chunks.end(), body.begin(), body.end());
    AppendBigEndian(chunks, check.checksum());
}

Bytes TextChunksOf(std::string_view svg) {
    static const std::regex attribute(R"(\sdata-([\w-]+)\s*=\s*["']([^"']*)["'])");
    // Without an "<svg", `start` is the end of the text, the root is empty and no chunks result.
    // Starting there also skips any prologue.
    const size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string root(svg.substr(start, svg.find('>', start) - start));
    Bytes chunks;
    for (std::sregex_iterator found(root.begin(), root.end(), attribute), end; found != end; ++found) {
        AppendTextChunk(chunks, found->str(1), found->str(2));
    }
    return chunks;
}

}  // namespace

Bytes DrawSvg(const std::filesystem::path& file, const std::filesystem::path& cacheFolder) {
    const Bytes svg = Files::Read(file);
    // The name follows from the content, so an edited file simply misses the cache and no entry
    // has to be invalidated.
    const std::filesystem::path kept = cacheFolder / (ToHex(Sha256(svg)) + ".png");
    if (!cacheFolder.empty() && exists(kept)) return Files::Read(kept);

    Bytes png = RunConverter(file);
    const Bytes chunks = TextChunksOf(AsChars(svg));
    png.insert(png.begin() + kPngHeadSize, chunks.begin(), chunks.end());
    if (!cacheFolder.empty()) Files::Write(kept, png);
    return png;
}

}  // namespace Pack
