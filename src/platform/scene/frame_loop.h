#pragma once

#include "platform/core/delegate.h"

namespace Platform {

/// The places in a frame where the platform's services do their work. In order, a frame runs:
///
///     posted work, Completions, a pending scene load
///     for each fixed step: fixed-step hooks, Physics, fixed-step routines
///     Input, start hooks, update hooks, routines, Update, Animation, late-update hooks, Layout, Drawing,
///     end-of-frame routines, Present, destruction
enum class FramePhase {
    Completions,  ///< Results from the host and the network.
    Physics,
    Input,      ///< Devices, then UI events.
    Update,     ///< Tweens, drivers and other things that are stepped without being components.
    Animation,  ///< Animators and particles.
    Layout,     ///< The last changes before drawing: layouts, meshes, sound positions.
    Drawing,
    Present,  ///< The frame is shown; until now it can be read back.
};

/// Runs frames, on the main thread.
namespace FrameLoop {

/// What runs in a phase, each as a boundary. A service adds itself on first use.
Chain<>& On(FramePhase phase);

/// One frame that took this much real time.
void Step(double seconds);

/// Run the focus and pause hooks of the enabled components, when the state changes.
void SetFocus(bool hasFocus);
void SetPaused(bool isPaused);

/// Asks whoever runs the frames to stop after this one. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();

/// Runs the quit hooks, destroys the whole scene, then runs `OnShutDown`, where services end their threads.
void ShutDown();
bool IsShuttingDown();
Chain<>& OnShutDown();

}  // namespace FrameLoop
}  // namespace Platform
