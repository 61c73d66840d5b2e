#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/delegate.h"

/// Turning files into objects. Each platform folder brings the importers of its own asset classes, and the packages
/// bring the files; neither knows the other.
namespace Platform {

/// Where an asset's file came from, and where the other assets that it names are found.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset at a location, as that class; the same object each time. Throws when it is missing or broken.
    virtual Ref<Object> LoadAsset(std::string_view location, const Class& type) = 0;
    /// The file at a location, with or without its extension; nothing when there is none.
    virtual std::optional<Bytes> ReadFile(std::string_view location) = 0;
};

struct AssetFile {
    std::string path;  ///< Its whole location, with the extension. Errors name it.
    ByteSpan bytes;
    AssetSource& source;
};

/// Any file, as it is.
class TextAsset : public Object {
public:
    std::string name;  ///< The file's name without folder and extension.
    Bytes bytes;

    /// Decoded as UTF-8, without a byte-order mark.
    std::string Text() const;
};

/// Declares, as a static object beside the class, how files become objects of it.
///
///     static const AssetImporter kImporter(typeid(Texture), {".png", ".jpg"}, &ImportTexture);
struct AssetImporter {
    using Import = Ref<Object> (*)(const AssetFile& file);

    /// Without extensions it takes any file. An extension may have two parts, such as ".atlas.json".
    AssetImporter(const std::type_info& type, std::vector<std::string> extensions, Import import);
};

/// Whether some importer makes that class, or one derived from it, of such a file.
bool CanImport(std::string_view path, const Class& type);

/// The class that the importer would make; null when none fits.
const Class* ImportedClass(std::string_view path, const Class& type);

/// The file as an object of that class. Of several importers that fit, the one with the longest extension is used. A
/// component class is found on the root of the template that the file holds. Throws an error that names the file.
Ref<Object> ImportAsset(const AssetFile& file, const Class& type);

}  // namespace Platform
