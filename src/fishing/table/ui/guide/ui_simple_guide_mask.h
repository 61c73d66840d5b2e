#pragma once

#include "fishing/vocabulary.h"
#include "platform/ui/graphic.h"

namespace Fish {

/// Dims the screen and takes the pointer, except in a hole that follows another rectangle.
class UISimpleGuideMask : public Platform::Graphic {
public:
    bool AcceptsRaycast(Vec2 screenPoint, const Ref<Platform::Camera>& camera) override;
    void OnLateUpdate() override;

    Ref<Platform::RectTransform> HoleRect;  ///< Without one there is no hole.

protected:
    void PopulateMesh(Platform::MeshBuilder& mesh) override;

private:
    /// In the mask's own space; all zero for none.
    Platform::Rect Hole() const;

    Platform::Rect builtHole;
};

}  // namespace Fish
