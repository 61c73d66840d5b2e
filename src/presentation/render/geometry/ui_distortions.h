#pragma once

#include "platform/ui/label.h"
#include "platform/ui/mesh_modifier.h"

namespace Halmora {

/// Moves the corners of a plain image up or down, for a cheap look of perspective. The image is cut into strips, so
/// that its picture bends little along their diagonals.
class UIImagePerspective : public Platform::MeshModifier {
public:
    void ModifyMesh(Platform::MeshBuilder& mesh) override;

    /// Sets one of the rates, and has the mesh rebuilt.
    template <float UIImagePerspective::*rate>
    void SetRate(float value) {
        Change(this->*rate, value);
    }

    /// The height of each corner, from 0 at the bottom of the image to 1 at its top.
    float m_DeltaRateBottomLeft = 0;
    float m_DeltaRateBottomRight = 0;
    float m_DeltaRateUpLeft = 1;
    float m_DeltaRateUpRight = 1;
    int m_SplitCount = 8;
};

/// A label whose first glyph has each corner moved by an offset of its own; all later glyphs move as its bottom right
/// corner does. Templates and scripts name the offsets by this spelling.
class UISkewText : public Platform::Label {
public:
    /// The offset of the mesh's vertex of that index.
    Platform::Vec3 GetOffsetVector(int index) const;

    /// Sets one of the offsets, and has the mesh rebuilt.
    template <Platform::Vec3 UISkewText::*offset>
    void SetOffset(Platform::Vec3 value) {
        Change(this->*offset, value);
    }

    Platform::Vec3 offsetLeftButtom{0};
    Platform::Vec3 offsetRightButtom{0};
    Platform::Vec3 offsetLeftTop{0};
    Platform::Vec3 offsetRightTop{0};

protected:
    void PopulateMesh(Platform::MeshBuilder& mesh) override;
};

}  // namespace Halmora
