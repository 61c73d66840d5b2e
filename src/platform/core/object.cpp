#include "platform/core/object.h"

#include <boost/core/demangle.hpp>

#include "platform/core/error.h"

namespace Platform {

void Object::EndLife() {
    MarkDestroyed();
    DropReferences();
}

void Object::DropReferences() {}

void Object::ThrowDestroyed() const {
    throw NullError("A destroyed {} was used", boost::core::demangle(typeid(*this).name()));
}

void ThrowEmptyHandle(const std::type_info& type) {
    throw NullError("An empty handle to a {} was used", boost::core::demangle(type.name()));
}

void DestroyNow(const Ref<Object>& object) {
    // The caller's handle may be one of those that the destruction drops.
    if (const Ref<Object> held = object) held->EndLife();
}

}  // namespace Platform
