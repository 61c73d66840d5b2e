/*
 * Gives the platform's description layer the names of the app states, the two page addresses and
 * the privacy component, all from one function that a static object receives when it is
 * constructed.
 */
#include "mahjong/hall/core/common_string_cfg.h"
#include "mahjong/hall/core/game_states.h"
#include "mahjong/hall/core/privacy_contorller.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;

void DescribeHallCore() {
    using enum GameStates;
    DescribeEnum<GameStates>("GameStates", {{"LAUNCH", LAUNCH},
                                            {"LOADING", LOADING},
                                            {"LOADINGEND", LOADINGEND},
                                            {"LOGIN", LOGIN},
                                            {"HALL", HALL},
                                            {"TABLE", TABLE}});
    // Hands over the two functions themselves, not the texts they return.
    DescribeNamespace("CommonStringCfg")
        .StaticProperty("ServiceUrl", CommonStringCfg::ServiceUrl)
        .StaticProperty("PolicyUrl", CommonStringCfg::PolicyUrl);
    // Both fields are private, and the friend declaration in the class is what lets this function
    // name them.
    Describe<PrivacyContorller, Component>("PrivacyContorller")
        .State("privacyBtn", &PrivacyContorller::privacyBtn)
        .State("termsBtn", &PrivacyContorller::termsBtn);
}

static const Bindings kBindings(DescribeHallCore);

}  // namespace Halmora
