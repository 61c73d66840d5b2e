#pragma once

#include "platform/scene/component.h"

namespace Halmora {

/// Tells the fishing rules, every 30 seconds, how the frame rate has been.
class GameQuality : public Platform::Component {
public:
    void OnStart() override { StartRoutine(Watch()); }

private:
    static Platform::Routine Watch();
};

}  // namespace Halmora
