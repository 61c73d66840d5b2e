/*
 * Decides whether the player has to be asked for consent, and activates the game launcher once it
 * is given. `CheckPrivacy` reads the stored version and requests the current one, and
 * `OnAgreement` compares the two and either shows one of the two texts or goes on as agreed. The
 * addresses in the reply are kept in `Global`, where `PrivacyText` reads them when a link is
 * clicked.
 */
#include "fishing/shell/boot/privacy_view.h"

#include <cstdlib>

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/global.h"
#include "fishing/shell/utils.h"
#include "platform/storage/deployment.h"
#include "platform/storage/settings.h"
#include "platform/ui/rich_label.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr char kVersionSetting[] = "privacy_version";
constexpr int kAgreementTimeLimit = 5;

/// The time in the query gets past caches.
std::string Uncached(const std::string& url) { return url + "?t=" + DateTime::Now().ToText("yyyyMMddHHmmss"); }

void OpenPage(const std::string& url) {
    // `Uncached` has already begun the query with "?", so the account parameters follow with "&".
    // The address passed in must therefore have no query of its own.
    const Ref<SDKInterface> sdk = FrameworkHost::Sdk();
    sdk->openUrl(Uncached(url) + "&" + sdk->GetDeleteAccountParams());
}

}  // namespace

void PrivacyView::CheckPrivacy() {
    RoleData::privacyChecked = Settings::GetInt("userAgreePrivacy") != 0;
    privacy_version = Settings::GetString(kVersionSetting);
    Utils::HttpGet(Uncached(Deployment::Text("fishing.agreementUrl") + "/agreement/nv/byVersion.json"),
                   kAgreementTimeLimit, {this, &PrivacyView::OnAgreement});
}

void PrivacyView::OnAgreement(int code, const std::string& body) {
    // The reply can arrive after the view has been destroyed, and nothing of it may be touched
    // then.
    if (IsDestroyed()) return;
    const std::optional<Json> document = code == Utils::kHttpOk ? TryParseJson(body) : std::nullopt;
    // A failed request, a body that is no JSON and a reply without a version all end here. The
    // addresses in `Global` stay as they were, and `privacy_version` keeps the stored value.
    if (!document || !HasMember(*document, "version")) return ShowFirstPrivacyTips();

    Global::Get().protocolUrl = TextForm(Member(*document, "service_url"));
    Global::Get().privacyUrl = TextForm(Member(*document, "policy_url"));
    Global::Get().childPrivacyUrl = TextForm(Member(*document, "child_policy_url"));

    // Puts the current version in the member and the stored one in `agreed`. With "3" stored and
    // "4" in the reply, the player sees the changed terms, and consent then stores "4".
    const std::string agreed = std::exchange(privacy_version, TextForm(Member(*document, "version")));
    // Nothing was stored, so this is a first consent and not a change of terms.
    if (agreed.empty()) return ShowFirstPrivacyTips();
    agreed == privacy_version ? OnAgreePrivacy() : ShowUpdatePrivacyTips();
}

void PrivacyView::ShowTips(bool termsHaveChanged) {
    Node()->SetActive(true);
    privacyTips->SetActive(true);
    privacyContentNew->SetActive(!termsHaveChanged);
    privacyContextUpdate->SetActive(termsHaveChanged);
}

// Also reached without a question, from `OnAgreement` when the versions match and from
// `SceneLauncher::OnCreate`.
void PrivacyView::OnAgreePrivacy() {
    FrameworkHost::Sdk()->RequestStoragePerm();
    Settings::SetString(kVersionSetting, privacy_version);
    Settings::Save();
    Node()->SetActive(false);
    LaunchGame();
}

// `_Exit` runs no static destructors and no `atexit` handlers.
void PrivacyView::OnDisagreePrivacy() { std::_Exit(EXIT_SUCCESS); }

void PrivacyText::OnStart() {
    const Ref<RichLabel> label = GetComponent<RichLabel>();
    for (const TextLink& link : label->Links()) label->TintCharacters(link.firstCharacter, link.length, linkColor);
}

void PrivacyText::OnPointerClick(const Ref<PointerEvent>& event) {
    // A click beside the links finds none and is ignored.
    if (const auto link = GetComponent<RichLabel>()->LinkAt(event->position, event->pressHit.camera))
        HandleLinkClick(link->id);
}

void PrivacyText::HandleLinkClick(std::string_view linkId) {
    if (linkId == "userProtocol") ShowUserProtocolView();
    if (linkId == "userPrivacy") ShowUserPrivacyView();
    if (linkId == "childPrivacy") ShowChildPrivacy();
    if (linkId == "shareList") ShowCollectedThirdInfo();
}

void PrivacyText::ShowUserProtocolView() { OpenPage(Global::Get().protocolUrl); }

void PrivacyText::ShowUserPrivacyView() { OpenPage(Global::Get().privacyUrl); }

void PrivacyText::ShowChildPrivacy() { OpenPage(Global::Get().childPrivacyUrl); }

void PrivacyText::ShowCollectedThirdInfo() { FrameworkHost::Sdk()->ShowCollectedThirdInfo(); }

}  // namespace Fish
