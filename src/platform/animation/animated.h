#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The side of a component that the frame's animation phase advances, between the update and late-update hooks.
class Animated {
public:
    /// Moves on by that many scaled seconds. It may also be called by hand, enabled or not.
    virtual void Advance(float seconds) = 0;

protected:
    ~Animated() = default;

    /// For the enable and disable hooks of `self`, the component that this is a part of.
    void JoinFrames(Component& self);
    void LeaveFrames();

private:
    static void AdvanceAll();

    int slot = -1;
};

}  // namespace Platform
