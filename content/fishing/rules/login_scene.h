#pragma once

#include "behaviour.h"

namespace HotGame {

/// The first scene of the rules.
class LoginScene : public Behaviour {
public:
    void OnCreate() override;
};

}  // namespace HotGame
