#pragma once

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The bridge to the host layer, and the only sender of its commands. Main thread only.
class NativeWrapper {
public:
    /// Makes the receiver, has the managers listen, and applies the login override file. Called once, at start-up.
    static void Init();

    /// A command is an object whose first member is "cmd". Its answer, if any, is a later callback. Only the name is
    /// logged. Throws `StateError` before `Init`.
    static void CallNativeFunction(const JsonObject& command);

    static bool IsNotificationEnabled();
    /// In the system's browser.
    static void OpenURL(const std::string& url);
    static int32_t GetUserTrackType() { return 3; }
};

/// Raises each of the host's callbacks on the bus at once, under its "cmd". The one argument is its text, or the parsed
/// object while the fishing game runs; `Value::ToString` gives the text of either.
class NativeCallbackReceiver : public VelKit::ComponentSingleton<NativeCallbackReceiver> {
public:
    /// Takes the name that the host addresses.
    void Init();
    void OnNativeCallback(const std::string& text);

    /// A desktop has no activity that would tell the host.
    void OnPause(bool isPaused) override;
};

}  // namespace Halmora
