#pragma once

#include "platform/core/class.h"
#include "platform/json/json.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// Reads authored fields from JSON, by their described types.
struct FieldReader {
    AssetSource* source = nullptr;  ///< Finds what "@location" names.
    Ref<SceneObject> origin;        ///< Where paths start.

    void ReadFields(const Json& json, const Value& target) const;
    Value Read(const Json& json, const Type& type) const;

private:
    Value ReadAnything(const Json& json) const;
    Value ReadMap(const Json& json, const Type& type) const;
    Value ReadReference(std::string_view text, const Class& type) const;
    Ref<SceneObject> FindNearest(std::string_view path) const;
};

}  // namespace Platform
