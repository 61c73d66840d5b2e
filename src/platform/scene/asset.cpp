/*
 * Keeps a table of file extensions, each paired with a class and the function that makes it, and
 * turns files into objects by it. Static importer objects fill the table, those of template and
 * plain files among them. A lookup picks the best row for a path and a wanted class, and an import
 * then runs that row's function.
 */
#include "platform/scene/asset.h"

#include <filesystem>

#include "platform/core/class.h"
#include "platform/core/lasting.h"
#include "platform/core/text.h"
#include "platform/json/json.h"
#include "platform/scene/template.h"

namespace Platform {

namespace {

struct Row {
    const std::type_info* type;
    std::string extension;
    AssetImporter::Import import;
};

// Made at the first call, so an importer in another source file can register before the statics of
// this one are constructed.
std::vector<Row>& Rows() {
    static Lasting<std::vector<Row>> rows;
    return *rows;
}

bool IsComponent(const Class& type) { return type.DerivesFrom(Class::Of<Component>()); }

// Ranks by extension length, then by an exact class match: for "A.ATLAS.JSON", ".atlas.json" (11)
// beats ".json" (5), and an empty extension (0) comes last. On a tie the earlier row stays. Only
// the path is lowered, so extensions must be registered in lower case.
const Row* BestImporter(std::string_view path, const Class& type) {
    const std::string lowerPath = ToLower(path);
    const auto rank = [&](const Row& row) { return std::pair(row.extension.size(), *row.type == *type.Id()); };
    const Row* best = nullptr;
    for (const Row& row : Rows()) {
        if (!lowerPath.ends_with(row.extension) || !Class::Of(*row.type).DerivesFrom(type)) continue;
        if (!best || rank(row) > rank(*best)) best = &row;
    }
    return best;
}

Ref<Object> Import(const AssetFile& file, const Class& type) {
    if (IsComponent(type)) {
        // Goes through the source, so the component belongs to the shared template and not to a
        // second reading of the file.
        const auto root = file.source.LoadAsset(file.path, Class::Of<SceneObject>()).As<SceneObject>();
        if (Ref<Component> component = root->GetComponent(type)) return component;
        throw TypeError("its root has no {}", type.Name());
    }
    const Row* importer = BestImporter(file.path, type);
    if (!importer) throw TypeError("it is no {}", type.Name());
    return importer->import(file);
}

Ref<Object> ImportText(const AssetFile& file) {
    const auto asset = Make<TextAsset>();
    asset->name = std::filesystem::path(file.path).stem();
    asset->bytes.assign(file.bytes.begin(), file.bytes.end());
    return asset;
}

Ref<Object> ImportTemplate(const AssetFile& file) {
    return ReadTemplate(ParseJson(AsChars(file.bytes), file.path), file.path, &file.source);
}

const AssetImporter kTextImporter(typeid(TextAsset), {}, ImportText);
const AssetImporter kTemplateImporter(typeid(SceneObject), {".template", ".scene"}, ImportTemplate);

}  // namespace

std::string TextAsset::Text() const { return LoadText(bytes); }

AssetImporter::AssetImporter(const std::type_info& type, std::vector<std::string> extensions, Import import) {
    if (extensions.empty()) extensions.emplace_back();
    for (std::string& extension : extensions) Rows().push_back({&type, std::move(extension), import});
}

bool CanImport(std::string_view path, const Class& type) {
    // The file is not opened, so a yes for a component class does not promise that the root has
    // one.
    return BestImporter(path, IsComponent(type) ? Class::Of<SceneObject>() : type) != nullptr;
}

const Class* ImportedClass(std::string_view path, const Class& type) {
    const Row* importer = BestImporter(path, type);
    return importer ? &Class::Of(*importer->type) : nullptr;
}

Ref<Object> ImportAsset(const AssetFile& file, const Class& type) {
    try {
        return Import(file, type);
    } catch (const std::exception& error) {
        // An error that already names the file keeps its own type; others become a FormatError
        // with the path in front.
        if (Contains(error.what(), file.path)) throw;
        throw FormatError("{}: {}", file.path, error.what());
    }
}

}  // namespace Platform
