#pragma once

#include "framework/vocabulary.h"
#include "platform/ui/widgets/drop_down.h"

namespace VelKit {

/// A drop-down that flips an arrow, and tells scripts when it opens and closes.
class DropdownExtend : public Platform::DropDown {
public:
    void Show();
    void Hide();
    void OnPointerClick(const Ref<Platform::PointerEvent>&) override { Show(); }

    Ref<SceneObject> Arrow;
    Callback ShowFunc;
    Callback HideFunc;

protected:
    void DestroyList(const Ref<SceneObject>& closed) override;

private:
    void NoteHidden();

    bool isHiding = false;
};

}  // namespace VelKit
