#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace VelKit {

/// The name of a scene object, of a component's object or of an asset; empty for what has none.
std::string ObjectName(const Ref<Platform::Object>& object);

}  // namespace VelKit
