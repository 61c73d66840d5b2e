#pragma once

#include <string_view>

#include "platform/core/value.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"

/// Templates and scenes as JSON (see docs/content.md):
///
///     {"name": "Dialog", "extends": "UI/Frame", "layer": "UI", "tag": "", "active": true,
///      "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": 1,
///      "components": {"Image": {"sprite": "@UI/panel", "color": "#ffcc00"}, "Closer": {"button": "bar/close"}},
///      "children": [{"name": "bar", ...}]}
///
/// "extends", on any node, starts from another template: fields override its fields, and children merge by name. A
/// second component of one class is keyed "Class#2". A field that refers to an object or a component holds "@location"
/// for an asset, or a path: "." is the component's own object, and any other is looked for below that object, at any
/// depth, then below each of its ancestors in turn.
namespace Platform {

/// Reads a template, which is in no scene. Throws `FormatError`, naming the file and the node, for an unknown
/// component, field or reference. Without a source, it can neither extend nor name assets.
Ref<SceneObject> ReadTemplate(const boost::json::value& document, std::string_view fileName,
                              AssetSource* source = nullptr);

/// JSON as a value of that type, by the rules of template fields: for other asset formats with described fields.
Value ReadAuthoredValue(const boost::json::value& json, const Type& type, AssetSource* source = nullptr);

/// Sets the authored fields of an object or record from the members of a JSON object.
void ReadAuthoredFields(const boost::json::value& json, const Value& target, AssetSource* source = nullptr);

}  // namespace Platform
