#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/component_singleton.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// A chain of assets that load one after the other. A load that fails stops it for good.
class PreloadingBase : public Platform::Object {
public:
    explicit PreloadingBase(std::vector<std::string> paths) : preloadingPaths(std::move(paths)) {}

    /// Loads the next entry and all that follow, and then calls `done`.
    void StarPreloading(const Callback& done);

    std::vector<std::string> preloadingPaths;
    int32_t preloadingIdx = -1;  ///< The entry that is loading.

protected:
    virtual void _StarPreloadingImpl(const std::string& entry, Callback loaded) = 0;
};

/// Loads what the hall's first screens need at once: templates, atlases and shaders, side by side. There can be one run
/// at a time. Main thread only.
class Preloading : public VelKit::ComponentSingleton<Preloading> {
public:
    Preloading();

    /// From now on, "StartPreloading" starts a run with its argument as the tag.
    void Init();

    /// When all is loaded, calls back and then raises "LoadingEnd" followed by the tag, each if it is given.
    void StarPreloading(Callback callback, std::optional<std::string> tag = {});
    void Reset();
    /// Does nothing.
    void StartAsync(const Callback&) {}

private:
    void OnStartPreloading(Args args);

    std::array<Ref<PreloadingBase>, 3> chains;
};

}  // namespace Halmora
