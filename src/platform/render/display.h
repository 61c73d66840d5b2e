#pragma once

#include <string>

#include "platform/render/picture.h"

/// The window, or its stand-in off screen, and the graphics context. Until it is opened, frames run and draw nothing.
///
/// It starts SDL's video and events, and reads no event: the main loop does. It follows the window's size by itself.
namespace Platform::Display {

struct Options {
    bool offScreen = false;
    std::string title = "Halmora";
};

/// Opens at the size of the `Screen`. Throws `IoError` with one line that says what to install.
void Open(const Options& options);
void Close();
bool IsOpen();

/// Waits until the driver has drawn the frame shown last, so that it holds the work of one frame at a time, as it
/// does when a window's swap paces it. Only off screen is there anything to wait for.
void AwaitLastFrame();

/// Hands the work drawn so far to a driver that draws on the processor, once it has drawn what was handed to it two
/// times before. Such a driver keeps every triangle it has been given, sorted by tile, until its threads draw them, so
/// this bounds what it holds to about three parts of a frame (a part ends after the draw that fills it). With a
/// graphics card it does nothing.
void HandOverWork();

/// Gives the window the size of the `Screen`, which calls this when it changes.
void FitWindow();

/// Hands the address to the user's browser. Does nothing without a window on a screen.
void OpenInBrowser(const std::string& url);

/// The name of the graphics processor; empty while closed.
std::string DeviceName();

/// Screen pixels per unit of the window's own coordinates, in which pointer events arrive.
float PixelsPerPoint();

/// What the screen holds, opaque: the last frame, once it is drawn. Throws `StateError` while closed.
Picture ReadFrame();

}  // namespace Platform::Display
