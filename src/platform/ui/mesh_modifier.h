#pragma once

#include "platform/ui/graphic.h"

namespace Platform {

/// Changes the mesh of the graphic on its object each time that is rebuilt.
class MeshModifier : public UiComponent {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    /// Empty when the object has none.
    Ref<Graphic> GetGraphic() const;

protected:
    /// Each has the mesh rebuilt. An override calls these.
    void OnEnable() override { OnSettingChanged(); }
    void OnDisable() override { OnSettingChanged(); }
    void OnSettingChanged() override;
};

}  // namespace Platform
