#pragma once

#include <string>

#include "platform/core/math.h"

/// The window system's side of input: mouse, touch screen, keyboard, input method and clipboard.
namespace Platform::Devices {

/// Hands what the devices did to `Input`, and tells the application about focus, pause and a request to quit.
void Poll();

/// Switches the input method on. It puts its list of candidates beside `caret`, which is in screen pixels.
void BeginTextEntry(Vec2 caret);
void EndTextEntry();

std::string ReadClipboard();
void WriteClipboard(const std::string& text);

}  // namespace Platform::Devices
