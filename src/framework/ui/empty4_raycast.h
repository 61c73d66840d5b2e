#pragma once

#include "platform/ui/graphic.h"

namespace VelKit {

/// Catches clicks and draws nothing, until it is given a colour.
class Empty4Raycast : public Platform::Graphic {
public:
    using Graphic::SetColor;

    /// Shows black, with an opacity from 0 to 255.
    void SetColor(int32_t alpha) {
        isDraw = true;
        SetColor({0, 0, 0, static_cast<float>(alpha) / 255});
        SetVerticesDirty();
    }

    bool isDraw = false;

protected:
    void PopulateMesh(Platform::MeshBuilder& mesh) override {
        if (isDraw) Graphic::PopulateMesh(mesh);
    }
};

}  // namespace VelKit
