#pragma once

#include <string>

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"
#include "platform/packages/package.h"

namespace Halmora {

/// The hall's hold on the fishing package, until the game is entered: checks its version and fetches what the game
/// needs to start.
class MJFsmManager : public VelKit::ComponentSingleton<MJFsmManager> {
public:
    static constexpr char kFishPackageName[] = "FishPackage";
    using CheckCallback = Delegate<void(int32_t status, int64_t totalSize)>;

    /// Opens the package, and has `FISHRes` check it.
    void Init();
    /// Asks until the content server answers, with growing pauses.
    void CheckVersion(CheckCallback action);
    void SyncAssets(Delegate<void(float fraction)> OnProgress, Delegate<void(bool succeeded)> OnFinish);
    /// Ends any check and destroys the package, so that the game can set it up in its own way.
    void ReleasePackage();

    static std::string GetHostServerURL();
    static std::string GetHostServerFallbackURL();

    Ref<Platform::Downloader> AutoDownloader;  ///< From the last version check.
    Platform::PlayMode PlayMode = Platform::PlayMode::Simulate;
    bool OpenFishDN = true;

private:
    Platform::Routine CreateResourceSystem();
    Platform::Routine Download();
    void CreateDownloader();

    Ref<Platform::Package> package;
    CheckCallback m_action;
};

}  // namespace Halmora
