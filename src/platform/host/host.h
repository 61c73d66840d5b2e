#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/delegate.h"
#include "platform/json/json.h"

/// Stands in for a phone's host layer. It takes JSON commands, and answers them as a phone would: later, on the main
/// thread, with a callback to a scene object. The commands are in docs/wire.md. Main thread only.
namespace Platform::Host {

/// Content is built for phones, so a desktop passes for one.
inline constexpr char kPlatform[] = "android";

/// The object and the described method that the answers go to.
inline constexpr char kReceiverName[] = "NativeCallbackReceiver";
inline constexpr char kReceiverMethod[] = "OnNativeCallback";

/// Takes one command. One that needs no answer, or that the host does not know, is only announced to `OnCommand`.
void callSDKFunction(std::string_view command);
Chain<const Json&>& OnCommand();

/// At the start of the next frame, calls the method of that name with the text, on each component of the named object
/// that has it. When none has, that is logged.
void Deliver(std::string objectName, std::string method, std::string text);
/// Delivers the callback `cmd`, with further members, to the receiver.
void Answer(std::string_view cmd, JsonObject members = {});

/// Tells the app that it went to the background or came back.
void SetInBackground(bool isInBackground);

bool IsNotificationEnabled();
/// In megabytes, on the device that holds the writable data folder.
int64_t GetFreeDiskSpace();
/// A text file of the read-only data folder; empty when there is none. Throws for a path that leads out of it.
std::string readFromResource(std::string_view filePath);

/// Opens an http or https address in the browser; any other is refused with a warning. Without a window nothing opens.
void OpenUrl(const std::string& url);
Chain<const std::string&>& OnUrlOpened();

/// Sets a member of `Device`, `PackageProperties`, `Battery`, `Location` or `HostConduct` by its name, from text.
/// Throws `KeyError`, which lists the names, or `FormatError`.
void Set(std::string_view key, std::string_view value);

}  // namespace Platform::Host
