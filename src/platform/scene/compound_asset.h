#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace Platform {

/// An asset that holds others, as a model holds meshes and clips. A file names one of them as "@location#part".
class CompoundAsset : public Object {
public:
    /// The part of that class and name; for the empty name, the first of that class. Throws when there is none.
    virtual Ref<Object> Part(std::string_view name, const Class& type) const = 0;
};

}  // namespace Platform
