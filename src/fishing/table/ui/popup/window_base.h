#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// Asks the rules to play the sound of that name.
void RequestSound(const std::string& name);

/// A window of the popup layer, which the back key closes. Its child "mask", if it has one, dims what lies behind.
class WindowBase : public Component {
public:
    /// An override calls these, and the first before its own work.
    void OnCreate() override;
    void OnDestroy() override { DelBackKey(); }

    virtual void OnShown() {}

    void CloseWindow();
    /// Makes the back key pass this window by.
    void DelBackKey();

    Ref<SceneObject> anchor;  ///< Holds the content: the child of that name, unless the template sets another.
};

}  // namespace Fish
