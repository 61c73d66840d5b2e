#pragma once

#include "platform/core/delegate.h"

/// The drawing stage of the frame, which the frame loop runs after the late updates.
namespace Platform::Rendering {

/// Raised every frame before any camera renders, also with no display. Canvases rebuild here.
Chain<>& WillDraw();

/// Raised after the overlay pass while a display is open, with the screen as the active target and its pixels as the
/// world's units. Debug panels draw here, through `Gpu::Submit`.
Chain<>& DrawOnTop();

/// Raises `WillDraw`, renders the cameras and the overlays, and raises `DrawOnTop`.
void DrawFrame();

/// Has the frame loop call `DrawFrame`, once. Opening the display and using either event do this.
void JoinFrameLoop();

}  // namespace Platform::Rendering
