/*
 * Collects the files of a package into a map keyed by their location there, and prepares their
 * bytes. Gather walks the rules' mounts and then the additions with one Finder, whose result both
 * passes share, reads the files in parallel, and fills in the sprite atlases last. The order
 * matters: an addition takes over an entry before anything is read, so the file it replaces is not
 * loaded, and an atlas needs its own bytes and the complete set of locations.
 */
#include "pack/sources.h"

#include <atomic>
#include <future>

#include "pack/pictures.h"
#include "platform/core/error.h"
#include "platform/packages/manifest.h"
#include "platform/storage/files.h"

using namespace Platform;

namespace Pack {
namespace {

namespace fs = std::filesystem;

/// Rules, build files, notes and editors' leftovers lie among the content without being part of it.
bool IsContent(const Path& path) {
    const std::string name = path.filename();
    return name != Rules::kFileName && name != "README.md" && !name.starts_with('.') && !name.ends_with('~') &&
           !name.ends_with(".cmake") && !name.ends_with(".cpp") && !name.ends_with(".h");
}

std::string Below(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

class Finder {
public:
    explicit Finder(const Rules& rules) : rules(rules) {}

    Gathered found;

    void Visit(const Path& path, const std::string& location, bool replaces) {
        // Folders are recorded as well as files, so that a file added to or removed from one
        // counts as a change.
        found.inputs.insert(path);
        if (!fs::is_directory(path)) return Add(path, location, replaces);
        for (const Path& entry : fs::directory_iterator(path)) {
            // A folder with a location of its own is visited under that one.
            if (!IsContent(entry) || std::ranges::count(rules.Mounts(), entry, &Mount::path)) continue;
            Visit(entry, Below(location, entry.filename()), replaces);
        }
    }

private:
    void Add(const Path& file, std::string location, bool replaces) {
        // This comes before the rules are asked, so they see the name of the picture that will be
        // packed: "ui/fish.svg" is looked up as "ui/fish.png". A fish.svg beside a fish.png
        // therefore ends in the clash below.
        if (location.ends_with(".svg")) location.replace(location.size() - 3, 3, "png");
        Treatment treatment = rules.For(location);
        Source& source = found.sources[treatment.location];
        // An empty file marks an entry that the lookup above has just made. Among the mounts a
        // second file for one location is an error; among the additions the later one wins.
        if (!source.file.empty() && !replaces) {
            throw FormatError("{} and {} are both \"{}\"", source.file.string(), file.string(), treatment.location);
        }
        source = {file, std::move(treatment)};
    }

    const Rules& rules;
};

void Read(Source& source, const Path& pictureCache) {
    try {
        source.bytes =
            source.file.extension() == ".svg" ? DrawSvg(source.file, pictureCache) : Files::Read(source.file);
    } catch (const FormatError& error) {
        throw FormatError("{}: {}", source.file.string(), error.what());
    }
}

void ReadAll(Sources& sources, const Path& pictureCache) {
    std::vector<Source*> queue;
    for (auto& entry : sources) queue.push_back(&entry.second);
    std::atomic<size_t> next = 0;
    // hardware_concurrency may answer 0 when it does not know, so at least one reader is started.
    std::vector<std::future<void>> readers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (auto& reader : readers) {
        reader = std::async(std::launch::async, [&] {
            // The atomic counter hands each index to one thread alone, so no two threads write to
            // the same Source. The pointers stay valid because the map gains and loses nothing
            // meanwhile.
            for (size_t index; (index = next++) < queue.size();) Read(*queue[index], pictureCache);
        });
    }
    // get passes on what a reader threw. The futures are declared after the queue and the counter,
    // so they are destroyed first, and each waits for its thread, which still uses both.
    for (auto& reader : readers) reader.get();
}

void ListSprites(const std::string& location, Source& atlas, const Sources& sources) {
    Json json = ParseJson(AsChars(atlas.bytes), atlas.file.string());
    const Json& folder = Member(json, "folder");
    if (!folder.is_string()) return;
    // The empty last part leaves a slash at the end, so that the folder "icons" does not also
    // match "icons2/a.png". The package's root comes out as ".", which is no prefix of a location
    // and is tested for by itself.
    const std::string prefix = (Path(FolderOf(location)) / AsString(folder) / "").lexically_normal();

    JsonArray sprites;
    for (const auto& [path, source] : sources) {
        const bool isPicture = path.ends_with(".png") || path.ends_with(".jpg");
        if (isPicture && (prefix == "." || path.starts_with(prefix))) sprites.emplace_back("@" + path);
    }
    json.as_object().erase("folder");
    json.as_object()["sprites"] = std::move(sprites);
    atlas.bytes = ToBytes(WriteJson(json));
}

}  // namespace

Gathered Gather(const Rules& rules, const std::vector<Mount>& additions, const Path& pictureCache) {
    Finder finder(rules);
    for (const Mount& mount : rules.Mounts()) {
        if (fs::exists(mount.path)) {
            finder.Visit(mount.path, mount.location, false);
        } else if (fs::exists(mount.path.parent_path())) {
            // Creating the missing folder later changes its parent, which is what makes that
            // noticeable.
            finder.found.inputs.insert(mount.path.parent_path());
        }
    }
    for (const Mount& addition : additions) finder.Visit(addition.path, addition.location, true);

    Sources& sources = finder.found.sources;
    ReadAll(sources, pictureCache);
    for (auto& [location, source] : sources) {
        if (location.ends_with(".spriteatlas")) ListSprites(location, source, sources);
    }
    return std::move(finder.found);
}

}  // namespace Pack
