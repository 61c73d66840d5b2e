/*
 * Ends objects' lives and finds their class descriptions, asking the registry once per object and
 * keeping the answer.
 */
#include "platform/core/object.h"

#include "platform/core/class.h"
#include "platform/core/error.h"
#include "platform/core/registry.h"

namespace Platform {

const Class& Object::GetClass() const {
    if (!description) description = &Registry::Get().NearestClassOf(*this);
    return *description;
}

// The mark comes first, so handles to this object already test false while its references are
// dropped.
void Object::EndLife() {
    MarkDestroyed();
    DropReferences();
}

void Object::DropReferences() { GetClass().DropReferences(this); }

void Object::ThrowDestroyed() const { throw NullError("A destroyed {} was used", TypeName(typeid(*this))); }

void ThrowEmptyHandle(const std::type_info& type) {
    throw NullError("An empty handle to a {} was used", TypeName(type));
}

void DestroyNow(const Ref<Object>& object) {
    // The caller's handle may be one of those that the destruction drops.
    if (const Ref<Object> held = object) held->EndLife();
}

}  // namespace Platform
