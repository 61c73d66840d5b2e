#pragma once

#include "mahjong/vocabulary.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

/// Makes the buttons "down/TermsBtn" and "down/PrivacyBtn" open their pages in the system's browser. Templates know it
/// by this spelling.
class PrivacyContorller : public Platform::Component {
public:
    void OnCreate() override;
    void OnStart() override;

private:
    friend void DescribeHallCore();

    Ref<Platform::Button> privacyBtn;
    Ref<Platform::Button> termsBtn;
};

}  // namespace Halmora
