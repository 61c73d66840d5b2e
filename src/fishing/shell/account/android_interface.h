#pragma once

#include "fishing/shell/account/variants.h"

namespace Fish {

/// Asks the host layer's plug-in classes directly for what the other variants leave neutral.
class AndroidInterface : public HostedInterface {
public:
    AndroidInterface() { deviceInfo->mac.clear(); }

    /// Tears the game down where it stands, without going back to the hall.
    void ExitGame(Text sdkName) override;
    void CallNativeCommand(Text data) override;

    // Only the hall logs in. The forms that take a proof still reach the account server.
    using SDKInterface::loginByGuest;
    using SDKInterface::loginByToken;
    void loginByGuest() override {}
    void loginByToken(Text /*token*/) override {}

    std::string GetBasePackageVersion() override;
    std::string GetFishPackageVersion() override;
    std::string GetPackageSignature() override;
    /// These two ask the host until it has an answer.
    std::string GetOriginalDeviceId() override;
    std::string GetFingerPointId() override;
    std::string getLoginTypes() override;
    std::string getTypeName(Text typeName);
    std::optional<Platform::Bytes> readAssetFile(Text path) override;
    std::string ReadClipboard() override;
    Vec2 GetDisplayMetrics() override;
    int GetScreenNotchSize() override;

    void ShowCustomerService(Text showConversationFlag, Text userId, Text userName, int vip) override;
    void ShowCustomerService(Text showConversationFlag, int vip = 0) override;
    void ShowCollectedThirdInfo() override;
    void CancelLocalNotification(int alarmId) override;

    std::string GetServerUrl() override { return ""; }
    std::string GetCdnUrl() override { return ""; }
    std::string GetBIParams() override { return ""; }
    bool isWXAppInstalled() override { return true; }
    int IsAllowedNotification() override { return 1; }
    int64_t GetDeviceAvailableSpace() override { return 1'000'000'000'000'000; }
    int CheckHWSystem() override { return 1; }
    int GetScreenOrientation() override { return 1; }

protected:
    std::vector<HostListener> HostListeners() override;

private:
    void OnScreenSizeChanged(Args);
};

}  // namespace Fish
