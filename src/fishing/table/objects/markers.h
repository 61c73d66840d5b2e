#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// The rules look for these to place effects.
class GameEffectPositionNode : public Component {};

class WingProperty : public Component {
public:
    float showTime = 2;
};

}  // namespace Fish
