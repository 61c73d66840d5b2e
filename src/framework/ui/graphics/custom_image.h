#pragma once

#include "framework/vocabulary.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"

namespace VelKit {

/// An image that the pointer hits only inside the polygon collider on its object.
class CustomImage : public Platform::Image {
public:
    const Ref<Platform::PolygonCollider2D>& Polygon() {
        if (!_polygon) _polygon = GetComponent<Platform::PolygonCollider2D>();
        return _polygon;
    }

    bool AcceptsRaycast(Platform::Vec2 screenPoint, const Ref<Platform::Camera>& camera) override {
        const auto point = GetRectTransform()->ScreenToWorld(screenPoint, camera);
        return point && Polygon()->Contains(*point);
    }

private:
    Ref<Platform::PolygonCollider2D> _polygon;
};

}  // namespace VelKit
