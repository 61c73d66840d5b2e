#pragma once

#include <optional>
#include <string>

#include "platform/core/bytes.h"

/// Stands in for the two classes that a phone's host layer offers its plug-ins, `FrameworkHelper` and `SDKManager` of
/// "com.norvane.plugin.framework", under their methods' names. Main thread only.
namespace Platform::PluginHost {

using Text = const std::string&;

/// These come from the deployment's "host.plugin", under the name without its "get", and are otherwise empty.
std::string getBasePackageVersion();
std::string getFishPackageVersion();
std::string getFingerPointId();
std::string getLoginTypes();
std::string getPackageSignature();
std::string getDeviceId();

/// The host knows each login type by its own name.
inline std::string getTypeName(Text typeName) { return typeName; }
/// The app has no clipboard on a desktop.
inline std::string readTextFromClipboard() { return ""; }

/// A file of the read-only data folder. Throws for a path that leads out of it.
std::optional<Bytes> getFileData(Text path);

/// In pixels.
int getDisplayWidth();
int getDisplayHeight();
int getNotchSize();

/// Each reaches the host as a command of its own name.
void cancelLocalNotification(int alarmId);
void showCustomerService(Text flag, Text userId = "", Text userName = "", int vip = 0);
void showCollectedThirdInfo();

}  // namespace Platform::PluginHost
