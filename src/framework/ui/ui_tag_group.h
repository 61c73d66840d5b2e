#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace VelKit {

/// Shows whether the tab on its object is selected.
class UITagTrigger : public Platform::Component {
public:
    virtual void OnTriggerToggle() = 0;
    virtual void OnResetToggle() = 0;
};

/// Swaps an image's sprite, and gives the image that sprite's size.
class UITagTriggerSprite : public UITagTrigger {
public:
    void OnTriggerToggle() override { ShowSprite(SwapSprite); }
    void OnResetToggle() override { ShowSprite(DefaultSprite); }

    Ref<Platform::Image> Target;
    Ref<Platform::Sprite> DefaultSprite;
    Ref<Platform::Sprite> SwapSprite;

private:
    void ShowSprite(const Ref<Platform::Sprite>& sprite);
};

/// One tab: an object with a button and any number of triggers.
class UITag : public Platform::Component {
public:
    void TriggerToggle();
    void ResetToggle();
};

/// Tabs, of which one is selected.
class UITagGroup : public Platform::Component {
public:
    void OnStart() override;

    /// Switches a tab on without the callback, and leaves the others as they are.
    void SetStartToggle(int32_t index);
    /// A click on a tab. It does nothing on the selected one, or while the group is locked.
    void OnTriggerToggle(int32_t index);

    std::vector<Ref<UITag>> Toggles;
    /// Runs before the tabs are switched.
    Delegate<void(int32_t index)> OnTagChange;
    bool IsLock = false;

private:
    int32_t tagIndex = 0;
};

}  // namespace VelKit
