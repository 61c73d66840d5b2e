#pragma once

#include "fishing/vocabulary.h"
#include "platform/ui/mask.h"

namespace Fish {

/// Stretches a full-screen effect to the screen's shape, once.
class ParticleScreenAdapter : public Component {
public:
    void OnStart() override;

    bool IsPortrait = false;  ///< The effect is made for portrait.
};

/// A mask that also cuts the particles below it, where their shader is "Mobile/Particles/Additive Mask".
class ParticleMask : public Platform::Mask {
public:
    void OnStart() override { CutParticles(); }
    void OnRectChanged() override;

private:
    void CutParticles();
};

/// Scales a skeletal animation, keeping its shape, until it covers "main_canvas".
class UISkeletonAdapt : public Platform::UiComponent {
public:
    void OnStart() override;
};

/// Plays the variant of the loading animation that suits the screen's shape.
class UISkeletonAdaptLoading : public Component {
public:
    void OnStart() override;
};

}  // namespace Fish
