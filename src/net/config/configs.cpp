/*
 * Works out the start-up configuration from the package properties, the deployment texts and the
 * current `Values`. Each `Get` builds its `Values` on the first call and returns that same object
 * afterwards. The getters are evaluated afresh at each call, whereas `Configs` keeps the results
 * it copied on its first use. `MjConfigs::Init` and a change of `HLConfigs::Get().loginUrl`
 * therefore have to come before the first `Configs::Get` if the copies are to show them.
 */
#include "net/config/configs.h"

#include "framework/core/util.h"
#include "net/ports.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/storage/deployment.h"
#include "platform/storage/folders.h"

namespace Halmora {

using namespace Platform;

namespace {

// Each `Values` type has its own instantiation, and so its own static object, whose member
// initialisers run on the first call only.
template <class Values>
Values& TakenOnFirstUse() {
    static Lasting<Values> values;
    return *values;
}

// With "MJRES" and `IsOutputConsole` off this gives the host followed by "/zentil/MJRES/release/";
// with it on, the last folder is "debug/".
std::string ContentRoot(std::string_view hostKey, std::string_view product) {
    return fmt::format("{}/zentil/{}/{}/", Deployment::Text(hostKey), product,
                       BaseConfigs::Get().IsOutputConsole ? "debug" : "release");
}

}  // namespace

BaseConfigs::Values& BaseConfigs::Get() { return TakenOnFirstUse<Values>(); }

int32_t BaseConfigs::PlayMode() {
    const int32_t mode = Get().packagePlayMode;
    return mode >= 0 && mode <= 3 ? mode : 0;
}

std::string BaseConfigs::BundleVersionText() { return ToText(Get().bundleVersion, "#0.0000"); }

// A missing and an empty stored version both fall back to the bundle version, so the dereference
// happens only with a value present.
std::string BaseConfigs::ContentVersionText() {
    const std::optional<std::string> updated = VelKit::Util::GetPrefsUpdateVersion();
    return IsNullOrEmpty(updated) ? BundleVersionText() : *updated;
}

std::string BaseConfigs::getLoginPath() { return Folders::Writable() + "/url.json"; }
std::string BaseConfigs::ABZipPath() { return Folders::ReadOnly() + "/Zip/assetbundles.zip"; }
std::string BaseConfigs::ABZipFilePath() { return Get().osDir + "/assetbundles"; }
std::string BaseConfigs::XYPath() { return Folders::Writable() + "/XYCfg.json"; }
std::string BaseConfigs::BiServerUrl() { return Deployment::Text("hall.biServerUrl"); }

std::string BaseConfigs::appAccountCancelURL() {
    return Deployment::Text(Get().isTestCancelURL ? "hall.testAccountCancelUrl" : "hall.accountCancelUrl");
}

// An id such as "a_7_b" gives "7"; one without an underscore has no piece 1.
std::string BaseConfigs::fish_versin() {
    const std::optional<std::string> clientId = NetPorts::Get().fishing.clientId();
    const std::vector<std::string> pieces = Split(Require(clientId, "The fishing client id"), '_');
    return At(pieces, 1);
}

NVConfigs::Values& NVConfigs::Get() { return TakenOnFirstUse<Values>(); }
std::string NVConfigs::cdnurl() { return ContentRoot("content.host", "MJRES_KEMO"); }
std::string NVConfigs::cdnUrl2() { return ContentRoot("content.fallbackHost", "MJRES_KEMO"); }
// An announced id wins even when it is an empty text, since `value_or` tests for presence only.
std::string NVConfigs::clientId() { return Get().strClientId.value_or(MjConfigs::Get().kmClientId); }
int32_t NVConfigs::intClientId() { return MjConfigs::Get().kmIntClientId; }
std::string NVConfigs::crashReportAppId() { return Deployment::Text("crashReport.platformAppId"); }

// The comparison is by exact text: a product address that differs from the deployed one in any
// character, even a final "/", selects the test server. Where `IsVexmo` holds, the product address
// itself is returned.
std::string NVConfigs::loginUrl() {
    const std::string& product = HLConfigs::Get().loginUrl;
    if (VelKit::Util::IsVexmo()) return product;
    return Deployment::Text(product == HLConfigs::DefaultLoginUrl() ? "hall.sdkLoginUrl" : "hall.testSdkLoginUrl");
}

HLConfigs::Values& HLConfigs::Get() { return TakenOnFirstUse<Values>(); }
std::string HLConfigs::DefaultLoginUrl() { return Deployment::Text("hall.loginUrl"); }
std::string HLConfigs::TestLoginUrl() { return Deployment::Text("hall.testLoginUrl"); }
std::string HLConfigs::cdnurl() { return ContentRoot("content.host", "MJRES"); }
std::string HLConfigs::cdnUrl2() { return ContentRoot("content.fallbackHost", "MJRES"); }
std::string HLConfigs::clientId() { return Get().strClientId.value_or(MjConfigs::Get().clientId); }
int32_t HLConfigs::intClientId() { return MjConfigs::Get().intClientId; }
std::string HLConfigs::crashReportAppId() { return Deployment::Text("crashReport.hallAppId"); }

Configs::Values& Configs::Get() { return TakenOnFirstUse<Values>(); }

// The ratio is 16:9 (1.7777778) except for one client id, which is checked against the copy held
// in `Configs`.
float Configs::designRatio() {
    constexpr int32_t kNarrowerClient = 32254;
    return Get().intClientId == kNarrowerClient ? 1.7765957f : 1.7777778f;
}

}  // namespace Halmora
