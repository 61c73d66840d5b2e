#pragma once

#include <memory>
#include <vector>

#include "fishing/table/touch/touch_listener.h"
#include "fishing/vocabulary.h"
#include "platform/ui/events/handlers.h"

namespace Fish {

/// Sits on a graphic that covers the table, and hands single touches to the listeners, the newest first. The listeners
/// outlive the scene.
class TouchEngine : public Component,
                    public Platform::PointerDownHandler,
                    public Platform::DragHandler,
                    public Platform::PointerUpHandler,
                    public Platform::PointerClickHandler {
public:
    static void Add(std::shared_ptr<TouchListener> listener);
    /// It leaves with the engine's next update.
    static void Remove(std::shared_ptr<TouchListener> listener);
    /// Forgets every listener at once, for when the game is left.
    static void Clear();

    void OnPointerDown(const Ref<Platform::PointerEvent>& event) override;
    void OnDrag(const Ref<Platform::PointerEvent>& event) override;
    void OnPointerUp(const Ref<Platform::PointerEvent>& event) override;
    void OnPointerClick(const Ref<Platform::PointerEvent>& event) override;
    /// A press whose release never came ends here, at (0, 0).
    void OnUpdate() override;

    bool isDown = false;
};

}  // namespace Fish
