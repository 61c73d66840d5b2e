#pragma once

#include "framework/vocabulary.h"

namespace Halmora {

/// The words of the floors below that nearly every declaration of this one uses.
using Platform::Args;
using Platform::Callback;
using Platform::Delegate;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Value;

}  // namespace Halmora
