#include "pack/references.h"

#include "platform/core/class.h"
#include "platform/core/text.h"
#include "platform/packages/manifest.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"

using namespace Platform;

namespace Pack {
namespace {

/// Tables and texts may hold anything, an "@" included.
bool IsPlainData(std::string_view location) {
    return location.ends_with(".json") || location.ends_with(".bytes") || location.ends_with(".txt");
}

std::vector<std::string> LocationsOf(const Sources& sources) {
    std::vector<std::string> locations;
    for (const auto& entry : sources) locations.push_back(entry.first);
    return locations;
}

/// Stands in for the package while one file is read. It makes templates, but only vouches for other assets, which
/// would be slow to decode.
class Checker : public AssetSource {
public:
    Checker(Sources& sources, const Path& resourceFolder)
        : sources(sources),
          resourceFolder(resourceFolder),
          own(Manifest::OfPaths(LocationsOf(sources))),
          builtIn(Manifest::OfFolder(resourceFolder)) {}

    ~Checker() override {
        // The templates are kept until every file has been checked, since later files may reuse
        // them.
        for (const auto& entry : templates) DestroyNow(entry.second);
    }

    void Check(const std::string& location, Source& source) {
        // An error in an earlier file skips the clean-up in `Template`, so both fields start
        // afresh here. Paths left in `reading` would otherwise look like a circle.
        reading = {};
        asking = &source;
        if (HoldsSceneObjects(location)) {
            // If another file already pulled this one in, the template comes from the map; its
            // references were recorded at that time.
            Template({location, &source});
        } else if (!IsPlainData(location)) {
            // Whatever does not parse as JSON, such as a picture, is taken to refer to nothing.
            if (const auto json = TryParseJson(AsChars(source.bytes))) Scan(*json);
        }
    }

    Ref<Object> LoadAsset(std::string_view location, const Class& type) override {
        const auto found = Find(location, &type);
        if (!found) throw KeyError("There is no asset \"{}\"", location);
        // A location may exist and still be of the wrong kind, so the type is checked before
        // anything is made.
        if (!CanImport(found->path, type)) throw TypeError("\"{}\" is no {}", found->path, type.Name());

        if (type.DerivesFrom(Class::Of<Component>())) return ImportAsset({found->path, {}, *this}, type);
        // For other types a null result is enough: the asset was found and fits the type, and
        // `Find` has recorded it.
        return &type == &Class::Of<SceneObject>() ? Template(*found) : nullptr;
    }

    std::optional<Bytes> ReadFile(std::string_view location) override {
        const auto found = Find(location, nullptr);
        return found ? std::optional(BytesOf(*found)) : std::nullopt;
    }

private:
    struct Found {
        std::string path;
        Source* source;  ///< Null for a built-in resource.
    };

    std::optional<Found> Find(std::string_view location, const Class* type) {
        const AssetRecord* asset = own->Find(location, type);
        // Without a resource folder the package is the built-in content, so a short name is tried
        // under its own "Resources" as well: "a/b" as "Resources/a/b".
        if (!asset && resourceFolder.empty()) asset = own->Find(fmt::format("Resources/{}", location), type);
        if (asset) {
            // The asset's full path is recorded, not the location asked for, because `LayOut`
            // looks references up by that path.
            if (asking) asking->references.insert(asset->path);
            return Found{asset->path, &sources.at(asset->path)};
        }
        // The package's own assets win over built-in ones. A built-in asset is not recorded, as it
        // lies in none of the package's bundles.
        asset = builtIn->Find(location, type);
        return asset ? std::optional(Found{asset->path, nullptr}) : std::nullopt;
    }

    Bytes BytesOf(const Found& found) const {
        return found.source ? found.source->bytes : Files::Read(resourceFolder / found.path);
    }

    Ref<SceneObject> Template(const Found& found) {
        if (const auto known = templates.find(found.path); known != templates.end()) return known->second;
        // Finished templates were returned above, so a path that is already in `reading` is still
        // being imported further up the stack. If A holds B and B holds A, the second request for
        // A ends here.
        if (!reading.insert(found.path).second) throw FormatError("\"{}\" refers to itself", found.path);

        // While a nested template is read, its references belong to it and not to the outer file.
        // For a built-in one `asking` becomes null and nothing is recorded.
        Source* const outer = std::exchange(asking, found.source);
        const Bytes bytes = BytesOf(found);
        const auto root = ImportAsset({found.path, bytes, *this}, Class::Of<SceneObject>()).As<SceneObject>();
        asking = outer;
        // It enters the map only when complete, so a template whose import failed is never handed
        // out.
        return templates[found.path] = root;
    }

    void Scan(const Json& json) {
        if (const auto* members = json.if_object()) {
            for (const auto& member : *members) Scan(member.value());
        } else if (const auto* items = json.if_array()) {
            for (const Json& item : *items) Scan(item);
        } else if (const auto* text = json.if_string(); text && text->starts_with('@')) {
            // "@a/b#c" has its "#" at 4, so 3 characters are taken: "a/b". Without a "#", `npos -
            // 1` is still larger than any text and the whole rest is taken.
            const std::string_view location = text->subview(1, text->find('#') - 1);  // A part lies in its whole.
            if (!Find(location, nullptr)) throw KeyError("There is no asset \"{}\"", location);
        }
    }

    Sources& sources;
    const Path resourceFolder;
    const std::shared_ptr<const Manifest> own;
    const std::shared_ptr<const Manifest> builtIn;
    std::map<std::string, Ref<SceneObject>> templates;
    std::set<std::string> reading;
    Source* asking = nullptr;  ///< Whose references are being followed.
};

}  // namespace

void CheckReferences(Sources& sources, const Path& resourceFolder) {
    Checker checker(sources, resourceFolder);
    std::vector<std::string> faults;
    for (auto& [location, source] : sources) {
        try {
            // An error ends the check of this file only, so that one run reports the faults of all
            // of them.
            checker.Check(location, source);
        } catch (const Error& error) {
            faults.push_back(fmt::format("{}: error: {}", source.file.string(), error.what()));
        }
    }
    if (!faults.empty()) throw FormatError(Join(faults, "\n"));
}

}  // namespace Pack
