#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Platform {

class Toggle;

/// Keeps at most one of its toggles on. A toggle belongs to its group while it is active and enabled.
class ToggleGroup : public Component {
public:
    /// Without it, the toggle that is on goes off only when another comes on.
    bool allowSwitchOff = false;

    /// The toggle that is on, if any is.
    Ref<Toggle> Current() const;
    void SwitchAllOff(bool notify = true);

protected:
    void DropReferences() override;

private:
    friend class Toggle;

    void SwitchOthersOff(const Ref<Toggle>& kept, bool notify);

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Platform
