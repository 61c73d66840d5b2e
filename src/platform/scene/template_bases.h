#pragma once

#include "platform/json/json.h"
#include "platform/scene/asset.h"

namespace Platform {

/// Declares, as a static object, that a template may extend files of another format.
struct TemplateFormat {
    /// Gives the file's tree in the JSON of a template.
    using Translate = Json (*)(const AssetFile& file);

    TemplateFormat(std::vector<std::string> extensions, Translate translate);
};

/// The template's JSON with every "extends" replaced by what it names, so that it stands alone.
JsonObject ExpandBases(const Json& document, AssetSource* source);

}  // namespace Platform
