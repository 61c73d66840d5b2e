#pragma once

#include "net/vocabulary.h"
#include "platform/scene/component.h"

namespace Halmora {

/// The one entry point of the host code, on an object of the first scene. It opens the native bridge and the log, hands
/// over to `LoadingManager`, and from then on pumps the bus and the timers and answers presses and the back key.
class Main : public Platform::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// A desktop app ends without first going to the background, which is when the log file is written otherwise.
    void OnQuit() override;

    Ref<SceneObject> debug;  ///< Activated when debug output is on.
};

}  // namespace Halmora
