#pragma once

#include "platform/json/json.h"
#include "platform/scene/asset.h"

namespace Platform {

/// The template's JSON with every "extends" replaced by what it names, so that it stands alone.
JsonObject ExpandBases(const Json& document, AssetSource* source);

}  // namespace Platform
