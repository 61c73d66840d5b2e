/*
 * Runs an endless routine that reads the frame rate at intervals and triggers events by how low it
 * is.
 */
#include "presentation/behaviours/game_quality.h"

#include "fishing/shell/event_center.h"
#include "fishing/shell/fps.h"

namespace Halmora {

using Fish::EventCenter;

Platform::Routine GameQuality::Watch() {
    for (;;) {
        // Waits in unscaled time, so slowing the game does not stretch the interval. The first
        // report comes after the first wait.
        co_await Platform::UnscaledSeconds(30);
        const float fps = Fish::FPS::fps2;
        // The limits add up: 12 triggers all three events, 20 the last two, and 60 only the last.
        if (fps < 15) EventCenter::Trigger("MOBILE_FPS_SUPER_LOW", {fps});
        if (fps < 25) EventCenter::Trigger("MOBILE_FPS_LOW", {fps});
        EventCenter::Trigger("MOBILE_FPS", {fps});
    }
}

}  // namespace Halmora
