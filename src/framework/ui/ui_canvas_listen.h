#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace VelKit {

/// Removes a canvas that was made on demand, and switches its camera off, once it has stayed empty for a moment.
class UICanvasListen : public Platform::Component {
public:
    void OnLateUpdate() override;

private:
    void RemoveCanvas();

    std::optional<double> emptySince;
};

}  // namespace VelKit
