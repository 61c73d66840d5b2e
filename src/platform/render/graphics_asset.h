#pragma once

#include <string>

#include "platform/core/object.h"

namespace Platform {

/// A texture, sprite, atlas, shader, material or mesh. It frees its device memory when it is destroyed, or when the
/// last handle to it goes.
class GraphicsAsset : public Object {
public:
    std::string name;  ///< For one that was loaded, the file's name without folder and extension.
};

}  // namespace Platform
