#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// Light that shines along the object's forward axis. A camera gives shaders the brightest enabled one as
/// `uLightDirection` and `uLightColor`.
class Light : public Component {
public:
    static Ref<Light> Brightest();

    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::White();
    float intensity = 1;
};

/// Writes the light, the `Atmosphere` and the time into the shader globals.
void PublishSurroundings();

}  // namespace Platform
