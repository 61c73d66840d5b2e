#pragma once

#include "behaviour.h"

namespace HotGame {

/// The popup that lists the kinds of fish and what each pays. Its template has a card for each, named by its id.
class FishGuide : public Behaviour {
public:
    void OnCreate() override;
};

}  // namespace HotGame
