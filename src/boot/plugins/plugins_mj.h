#pragma once

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The hall's side of a visit to a plug-in: stepping aside, and coming back.
class PluginsMJ : public VelKit::ComponentSingleton<PluginsMJ> {
public:
    /// Stops the hall's session, music and windows, and drops what was still to run after the last return.
    void ExistMJ();
    /// Frees the hall's assets, from the next frame on.
    void CleanAB();

    /// Preloads, reconnects and loads the scene "Hall". The action runs a moment after that.
    void EnterMJ(Callback m_action);
    void CleanPluginsAB();

private:
    Platform::Routine _clearAssets();
    void OpenHall();

    Callback plugin_action;
};

}  // namespace Halmora
