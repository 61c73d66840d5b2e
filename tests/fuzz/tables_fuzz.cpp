// One file of the fishing game's design data in place of the sample's: the first byte picks which, and the rest is
// its text. The tables, the movement classes, the paths and the tracks are then loaded as a game start loads them.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fishing/config/config.h"
#include "fishing/table/paths/fish_type.h"
#include "fishing/table/paths/path.h"
#include "fishing/table/paths/track.h"
#include "platform/audio/audio_output.h"
#include "platform/core/error.h"
#include "support/fishing_table.h"

namespace {

namespace fs = std::filesystem;

struct SampleFile {
    std::string name;
    std::string text;
};

/// Every file of the sample's configuration, by the short name that the loaders ask for.
std::vector<SampleFile> ReadSample() {
    std::vector<SampleFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / "content/fishing/base/Config")) {
        if (!entry.is_regular_file() || entry.path().extension() == ".bytes") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files.push_back({entry.path().stem().string(), {std::istreambuf_iterator<char>(file), {}}});
    }
    std::ranges::sort(files, {}, &SampleFile::name);
    return files;
}

const std::vector<SampleFile>& Sample() {
    static const std::vector<SampleFile> sample = ReadSample();
    return sample;
}

Testing::FishingTable& Table() {
    static Testing::FishingTable table;
    return table;
}

template <class Load>
void Attempt(const Load& load) {
    try {
        load();
    } catch (const Platform::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Platform::AudioOutput::Use(Platform::AudioOutput::Sink::Memory);
    for (const auto& [name, text] : Sample()) Table().files.Set(name, text);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const SampleFile& replaced = Sample()[data[0] % Sample().size()];
    Table().files.Set(replaced.name, {reinterpret_cast<const char*>(data + 1), size - 1});
    Attempt(&Fish::Config::Init);
    Attempt(&Fish::FishType::Init);
    Attempt(&Fish::Path::Init);
    Attempt(&Fish::Track::Init);
    Table().files.Set(replaced.name, replaced.text);
    return 0;
}
