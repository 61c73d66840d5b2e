#pragma once

#include "fishing/shell/boot/resource_events.h"
#include "fishing/vocabulary.h"
#include "platform/packages/downloader.h"
#include "platform/packages/package_parameters.h"
#include "platform/packages/services/node_machine.h"
#include "platform/packages/services/singleton_driver.h"

namespace Fish {

/// Runs the update flow, whose nodes (fsm_nodes.h) share their results here. It lives from the launcher's creation to
/// the tear-down. A node that fails tells the boot window and stops; the window's button comes back as an operation.
class FsmManager : public Platform::DrivenSingleton {
public:
    struct CreateParameters {
        Platform::PlayMode PlayMode = Platform::PlayMode::Host;
    };

    /// Of a differential update, which no node performs.
    struct MergeDataWrapper {
        std::string FishPackageVersion;
        int64_t StorageSpace = 0;
        std::string ZipFileSavePath, ZipFileURL, ZipFileMD5;
        int64_t ZipFileSize = 0;
        std::string ConfigFileSavePath, ConfigFileURL, ConfigFileMD5;
        int64_t ConfigFileSize = 0;
        std::string MergeOutputDirectory, MergeTempDirectory;
    };

    /// The fishing game's own driver, which holds the manager and the nodes' routines.
    static Platform::SingletonDriver& Driver();
    /// Empty outside the manager's life.
    static Ref<FsmManager> Instance() { return Driver().Find<FsmManager>(); }

    void OnCreate(const CreateParameters& parameters);
    void OnUpdate() override { _fsm.Update(); }

    /// Only the first call starts the flow.
    void Run();
    void Transition(std::string_view nodeName) { _fsm.ChangeState(nodeName); }
    /// Throws `UnsupportedError` for the operations of a differential update.
    void HandleOperation(EResourceOperation operation);
    std::string CurrentNode() const { return _fsm.CurrentNode(); }

    Platform::PlayMode PlayMode = Platform::PlayMode::Host;

    // The answer of the app-store query.
    bool FoundNewApp = false;
    bool ForceInstall = false;
    std::string AppURL;

    bool OpenClearUnused = true;
    bool EnableSceneObjectPool = true;  ///< For the rules.

    Ref<Platform::Operation> BaseManifestOp;
    Ref<Platform::Operation> FishManifestOp;
    Ref<Platform::Downloader> BaseDownloader;
    Ref<Platform::Downloader> FishDownloader;
    std::string RecordFishPackageVersion;  ///< The version that was on the device.
    bool UpdateProcessFinish = false;
    MergeDataWrapper MergeData;

private:
    Platform::NodeMachine _fsm{this};
    bool _isRun = false;
};

}  // namespace Fish
