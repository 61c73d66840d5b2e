#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"
#include "platform/json/json.h"
#include "platform/scene/scene_object.h"

/// The platform's words that nearly every declaration of the fishing game uses.
namespace Fish {

using Platform::Args;
using Platform::Callback;
using Platform::Chain;
using Platform::Component;
using Platform::Delegate;
using Platform::Json;
using Platform::JsonArray;
using Platform::JsonObject;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Value;
using Platform::Vec2;
using Platform::Vec3;

}  // namespace Fish
