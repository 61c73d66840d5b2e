#pragma once

#include "fishing/shell/account/sdk_interface.h"

// The variants of `SDKInterface`. A build chooses one with `FrameworkHost::Install`.
namespace Fish {

/// For a game that runs inside the hall, which logs its player in, takes its payments and takes it down again.
class HostedInterface : public SDKInterface {
public:
    HostedInterface();

    void sdkExit(Text sdkName) override;
    void payDiamond(Text diamondId, Text diamondCount, Text diamondName, Text diamondPrice, Text appInfo,
                    Text prodOrderId, int typeExt, int64_t userId) override;
    void buyCoinDirect(Text prodId, Text prodName, Text prodCount, Text prodPrice, Text appInfo, Text prodOrderId,
                       int typeExt, int64_t userId) override;
    void ExitGame(Text sdkName) override { HostedInterface::sdkExit(sdkName); }

    using SDKInterface::ShowCustomerService;
    void ShowCustomerService(Text showConversationFlag, int vip = 0) override;
    int GetScreenNotchSize() override { return 70; }

protected:
    /// The command, if it is one of the few that the hall lets the game send.
    static std::optional<JsonObject> AllowedCommand(Text data);
};

/// The one that is installed. It shows pages inside the app.
class DuRavoAndroidInterface : public HostedInterface {
public:
    void CallNativeCommand(Text data) override;
    void openUrl(Text url) override;
};

/// It sends no command to the host layer, and shows pages in the browser.
class DuRavoIOSInterface : public HostedInterface {
public:
    void openUrl(Text url) override;
};

class MacInterface : public SDKInterface {
public:
    MacInterface();
};

// These have no device record, so they cannot call the account server.
class IOSInterface : public SDKInterface {};
class HWAndroidInterface : public SDKInterface {};
class HWIOSInterface : public SDKInterface {};

}  // namespace Fish
