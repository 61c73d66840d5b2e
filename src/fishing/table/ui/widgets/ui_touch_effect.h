#pragma once

#include "fishing/vocabulary.h"

namespace Platform {
class Camera;
class ParticleSystem;
}  // namespace Platform

namespace Fish {

/// Plays the particles of its first child wherever the player touches anything but the table.
class UITouchEffect : public Component {
public:
    /// The live one, if there is one.
    static Ref<UITouchEffect> inst();

    /// Both hold for one frame. The table's touch dispatcher sets the second.
    static inline bool mouseButtonDown = false;
    static inline bool colliderTouched = false;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Ref<Platform::ParticleSystem> particle;
    Ref<Platform::Camera> uiCamera;
};

}  // namespace Fish
