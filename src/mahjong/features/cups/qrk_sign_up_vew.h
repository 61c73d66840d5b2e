#pragma once

#include "mahjong/features/cups/cup_window.h"

namespace Halmora {

/// The sign-up form of a cup's offline matches. Scripts open it by this spelling, and with the JSON text
/// {"params": {"first_pop": 1}} when it stands before the player's first entry.
class QRKSignUpVew : public CupWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    /// Sends the form, or else names the first field that is wrong.
    void OnClickSure();
    void OnClickBack();
};

}  // namespace Halmora
