#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/vocabulary.h"
#include "platform/json/json.h"

/// The platform's words that nearly every declaration of the hall uses.
namespace Halmora {

using Platform::Args;
using Platform::Callback;
using Platform::Chain;
using Platform::Delegate;
using Platform::Json;
using Platform::JsonObject;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Value;

}  // namespace Halmora
