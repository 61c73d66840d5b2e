#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace Halmora {

/// The hall scene's frame-rate meter.
class FrameRateManager : public Platform::Component {
public:
    /// The average over about the last 30 seconds, renewed every 30th frame; 0 before that.
    static inline float fps30 = 0;

    void OnUpdate() override;

private:
    std::deque<float> durations;
    float sum = 0;
};

}  // namespace Halmora
