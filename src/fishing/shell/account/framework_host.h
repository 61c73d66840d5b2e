#pragma once

#include "fishing/shell/account/sdk_interface.h"

namespace Fish {

/// Turns the host layer's messages to its object into events of `EventCenter`, named after their "cmd".
class SDKCallback : public Component {
public:
    /// The event's one argument is the parsed message. Throws `FormatError` for a text that is not JSON.
    void OnJavaMessage(const std::string& msg);
    void OnOCMessage(const std::string& msg) { OnJavaMessage(msg); }
};

/// Owns the installed `SDKInterface`, on the persistent object "FrameworkHost", to which the host layer addresses its
/// messages. It outlives the tear-down. Main thread only.
class FrameworkHost : public SDKCallback {
public:
    /// Made on first use, with the variant for a game inside the hall.
    static Ref<FrameworkHost> Instance();
    /// Short for `Instance()->sdkInterface()`.
    static Ref<SDKInterface> Sdk() { return Instance()->sdkInterface(); }

    const Ref<SDKInterface>& sdkInterface() const { return installed; }

    /// The variant before it no longer hears the host.
    void Install(Ref<SDKInterface> variant);
    void Init() { InitSdkInterface(); }
    void InitSdkInterface() { InitDomesticSdkInterface(); }
    void InitDomesticSdkInterface();
    void InitHWSdkInterface();

    void OnIOSTipCallBack(const std::string& msg);
    /// Triggers "APPLICATION_PAUSE" with 1 or 0, from the second call on.
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

private:
    Ref<SDKInterface> installed;
    bool isFirstResume = true;
};

}  // namespace Fish
