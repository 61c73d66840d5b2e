#pragma once

#include <vector>

#include "fishing/table/ui/widgets/pointers.h"
#include "platform/ui/widgets/input_field.h"

namespace Fish {

/// The frame of the debug command panel. What is typed into it is for the rules to read.
class NetGmUI : public Component {
public:
    void OnClearButton() { input->SetText(""); }
    void OnCloseButton() { Node()->SetActive(false); }
    /// Folds the panel away, or out again.
    void OnReduceButton();

    Ref<Platform::InputField> input;
    Ref<SceneObject> output;
    Ref<SceneObject> bC;
    Ref<SceneObject> bcl;

private:
    bool isExpanded = true;
};

/// The handle by which the debug command panel is moved. The panel's parts are its siblings.
class NetUIDrag : public Component,
                  public Platform::PointerDownHandler,
                  public Platform::DragHandler,
                  public Platform::PointerUpHandler {
public:
    void OnStart() override;
    void OnPointerDown(Pointer event) override;
    void OnDrag(Pointer event) override;
    void OnPointerUp(Pointer) override { isDragging = false; }

protected:
    void DropReferences() override;

private:
    std::vector<Ref<Platform::RectTransform>> parts;
    Vec2 lastPosition{};
    bool isDragging = false;
};

}  // namespace Fish
