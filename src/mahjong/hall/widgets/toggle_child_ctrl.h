#pragma once

#include "mahjong/vocabulary.h"
#include "platform/ui/widgets/toggle.h"

namespace Halmora {

/// Shows the children of `checkmark` while a toggle is on.
class ToggleChildCtrl : public Platform::Component {
public:
    void OnStart() override;
    void OnToggleChanges(const Ref<Platform::Toggle>& changed);

    Ref<Platform::Toggle> toggle;
    Ref<SceneObject> checkmark;
    std::vector<Ref<SceneObject>> childs;
};

}  // namespace Halmora
