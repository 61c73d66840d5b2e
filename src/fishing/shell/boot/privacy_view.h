#pragma once

#include "fishing/vocabulary.h"
#include "platform/ui/events/handlers.h"

namespace Fish {

/// Takes the player's consent to the agreements, and then launches the game.
class PrivacyView : public Component {
public:
    Ref<SceneObject> privacyTips;
    Ref<SceneObject> gameLauncher;          ///< Inactive until the consent.
    Ref<SceneObject> privacyContentNew;     ///< The text for a first consent.
    Ref<SceneObject> privacyContextUpdate;  ///< The text for changed terms.
    std::string privacy_version;            ///< Stored with the consent.

    /// Asks the agreement server for the current terms, and the player unless those are the ones last agreed to.
    void CheckPrivacy();
    void ShowFirstPrivacyTips() { ShowTips(false); }
    void ShowUpdatePrivacyTips() { ShowTips(true); }

    void OnAgreePrivacy();
    /// Ends the process at once.
    void OnDisagreePrivacy();
    void LaunchGame() { gameLauncher->SetActive(true); }

private:
    void OnAgreement(int code, const std::string& body);
    void ShowTips(bool termsHaveChanged);
};

/// Colours the links of the rich label beside it, and opens the pages that they stand for.
class PrivacyText : public Component, public Platform::PointerClickHandler {
public:
    Platform::Color linkColor{0, 0, 1, 1};

    /// "userProtocol", "userPrivacy", "childPrivacy" or "shareList"; any other does nothing.
    void HandleLinkClick(std::string_view linkId);
    void ShowUserProtocolView();
    void ShowUserPrivacyView();
    void ShowChildPrivacy();
    void ShowCollectedThirdInfo();

    void OnStart() override;
    void OnPointerClick(const Ref<Platform::PointerEvent>& event) override;
};

}  // namespace Fish
