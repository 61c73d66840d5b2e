#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// Light that shines along the object's forward axis. A camera gives shaders the brightest enabled one as
/// `uLightDirection` and `uLightColor`.
class Light : public Component {
public:
    static Ref<Light> Brightest();

    Color color{1, 1, 1, 1};
    float intensity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
