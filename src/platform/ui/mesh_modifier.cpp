/*
 * Finds the graphic beside the modifier and marks its vertices dirty when a setting changes,
 * unless the modifier is destroyed.
 */
#include "platform/ui/mesh_modifier.h"

namespace Platform {

Ref<Graphic> MeshModifier::GetGraphic() const { return GetComponent<Graphic>(); }

void MeshModifier::OnSettingChanged() {
    if (IsDestroyed()) return;
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace Platform
