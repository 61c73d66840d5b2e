#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"

/// Launching and tracing single balls by hand. A text that is not a number fires nothing.
namespace Halmora {

class HandLauncher : public Platform::Component {
public:
    Platform::Ref<Platform::InputField> input2;  ///< The strength.
    Platform::Ref<Platform::SceneObject> Spawn;
    Platform::Ref<Platform::SceneObject> TemplateBall;
    Platform::Vec2 forceVector;  ///< The direction of the last shot.

protected:
    /// Along the direction, turned clockwise.
    void Fire(Platform::Vec2 direction, float degrees);
};

struct Manual : HandLauncher {
    Manual() { forceVector = {-1, 0}; }

    Platform::Ref<Platform::Slider> input1;  ///< The angle.

    void StartShoot() { Fire({-1, 0}, input1->GetValue()); }
};

struct DanzhuSnag : HandLauncher {
    DanzhuSnag() { forceVector = {1, 0}; }

    Platform::Ref<Platform::InputField> input1;  ///< The angle.

    void StartShoot();
    /// Scenes name it; it has nothing to do.
    void SaveSnags() {}
};

/// Traces its ball until that touches something whose name begins with "left", and then logs the trace.
struct Ball01 : Platform::Component, Platform::ContactHandler2D {
    std::vector<int> posX, posY, rot;  ///< In hundredths.

    void OnUpdate() override;
    void OnContactBegin2D(const Platform::Collision2D& collision) override;
};

}  // namespace Halmora
