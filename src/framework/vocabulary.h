#pragma once

#include "platform/core/delegate.h"
#include "platform/core/object.h"
#include "platform/core/value.h"

namespace Platform {
class SceneObject;
}

/// The platform's words that nearly every declaration of the framework uses.
namespace VelKit {

using Platform::Args;
using Platform::Callback;
using Platform::Chain;
using Platform::Delegate;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Value;

}  // namespace VelKit
