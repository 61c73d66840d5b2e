#pragma once

#include "platform/scene/component.h"

namespace Halmora {

/// What the two buttons of the window "ExitConfirmDialog" call.
class ExitConfirmDialog : public Platform::Component {
public:
    void ExitGame();
    void Close();
};

}  // namespace Halmora
