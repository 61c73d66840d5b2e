#pragma once

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

class GPS : public VelKit::ComponentSingleton<GPS> {
public:
    using Located = Delegate<void(float latitude, float longitude)>;

    /// One query, of at most 20 seconds. A failure is only logged.
    void StartGPS(Located callback);

    Located curAction;

private:
    Platform::Routine Locate();
};

}  // namespace Halmora
