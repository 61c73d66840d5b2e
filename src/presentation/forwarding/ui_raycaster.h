#pragma once

#include <vector>

#include "net/vocabulary.h"
#include "platform/scene/component.h"

namespace Halmora {

/// Reports a press that hits none of the watched UI objects, as closes a drop-down.
class UIRaycaster : public Platform::Component {
public:
    void AddMonitorElement(Ref<SceneObject> uiElement) { _monitorElements.push_back(std::move(uiElement)); }

    void OnUpdate() override;

    Callback BreakEvent;

private:
    friend void DescribeForwarders();

    std::vector<Ref<SceneObject>> _monitorElements;
};

}  // namespace Halmora
