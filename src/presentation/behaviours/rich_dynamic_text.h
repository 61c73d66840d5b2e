#pragma once

#include "platform/ui/rich_label.h"

namespace Halmora {

/// Lifts and lowers a label's characters along a sine wave.
class RichDynamicText : public Platform::Component {
public:
    Platform::Ref<Platform::RichLabel> label;
    float periodicScale = 2;
    float phase = 100;
    float offsetScale = 20.85f;
    float amplitude = 4;
    bool dynamicEffect = false;  ///< The wave travels, by `phase` in each second.
    bool monolithicChar = true;  ///< A character moves as a block.

    void OnStart() override;
    void OnUpdate() override { label->SetVerticesDirty(); }
    void OnDisable() override;

private:
    struct Wave;
};

}  // namespace Halmora
