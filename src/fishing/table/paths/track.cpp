/*
 * Loads wave scripts by name. Init reads the index, whose lines name the track files, and
 * ReadTrack turns each of those into a list of waves. The lists are shared and constant, so one
 * obtained from GetWaves outlives a reload.
 */
#include "fishing/table/paths/track.h"

#include "fishing/config/text_files.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/core/ordered_map.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr std::string_view kIndexFile = "0";

using Waves = std::vector<Track::Wave>;

auto& Tracks() {
    static Lasting<OrderedMap<std::string, std::shared_ptr<const Waves>>> tracks;
    return *tracks;
}

Waves ReadTrack(std::string_view file) {
    Waves waves;
    Tables::ForEachLine(file, Tables::ReadText(file), [&](const Tables::Line& line) {
        // The first line holds column titles, which would fail to parse as numbers.
        const bool isHeader = line.number == 1;
        if (isHeader || IsBlank(line.text)) return;
        const auto fields = SplitViews(line.text, '|');
        try {
            // "12|1.5|20|3" is fish 12, entering at 1.5, leaving at 20, on path 3. Further fields
            // are ignored.
            waves.push_back({Parse<int32_t>(At(fields, 0)), Parse<float>(At(fields, 1)), Parse<float>(At(fields, 2)),
                             Parse<int32_t>(At(fields, 3))});
        } catch (const Error& error) {
            throw FormatError("Track {}, line {}: {}", file, line.number, error.what());
        }
    });
    return waves;
}

}  // namespace

void Track::Init() {
    Tracks().clear();
    Tables::ForEachLine(kIndexFile, Tables::ReadText(kIndexFile), [](const Tables::Line& name) {
        // A name listed twice keeps the later reading.
        Tracks().insert_or_assign(std::string(name.text), std::make_shared<const Waves>(ReadTrack(name.text)));
    });
}

std::shared_ptr<const Waves> Track::GetWaves(std::string_view trackName) { return ValueOr(Tracks(), trackName); }

}  // namespace Fish
