#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// Fits what is on its object to the screen's shape: an orthographic camera so that it sees the whole design area, and
/// a sprite, a plane or a 2D box collider so that it fills the main camera's view. A rectangle goes to the bottom left
/// corner of "/Canvas".
class Adapter : public Component {
public:
    void OnStart() override { Adapt(); }
    void OnUpdate() override;

private:
    void Adapt();

    Vec2 seenSize{};
};

}  // namespace Fish
