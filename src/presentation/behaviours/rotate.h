#pragma once

#include "platform/animation/animator.h"

namespace Halmora {

/// Shows one of several characters. Dragging turns it, Q, W, E and R play its poses, and A and D change it.
class Rotate : public Platform::Component {
public:
    float speed = 5;  ///< Degrees for every ten pixels dragged.
    std::vector<Platform::Ref<Platform::SceneObject>> characterTemplates;
    int selectedIndex = 0;

    void OnNextButtonClick() { Select(selectedIndex + 1); }
    void OnPrevButtonClick() { Select(selectedIndex - 1); }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Select(int index);
    void PlayPoses(Platform::Animator& animator);

    std::vector<Platform::Ref<Platform::SceneObject>> characters;
    std::vector<Platform::Ref<Platform::Animator>> Anim;
    bool isRotate = false;
};

}  // namespace Halmora
