#pragma once

#include "platform/scene/component.h"

namespace Fish {

/// The rules look for these to place effects.
class GameEffectPositionNode : public Platform::Component {};

class WingProperty : public Platform::Component {
public:
    float showTime = 2;
};

}  // namespace Fish
