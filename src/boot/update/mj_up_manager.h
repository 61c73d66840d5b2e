#pragma once

#include <string>

#include "boot/update/flow_events.h"
#include "net/vocabulary.h"
#include "platform/packages/package.h"
#include "platform/packages/services/node_machine.h"
#include "platform/packages/services/singleton_driver.h"

namespace Halmora {

/// Steps the update flow, and the hall's routines that belong to no component. It is initialised on first use.
Platform::SingletonDriver& HallDriver();

/// The hall's update flow: a machine of ten nodes that brings the hall's package up to date and starts the scripts, and
/// the record that the nodes share. See docs/start-up.md. Main thread only.
class MJUpManager : public Platform::DrivenSingleton {
public:
    static constexpr char VADodivurName[] = "VaDodivur";

    struct CreateParameters {
        int32_t PlayMode = 0;
    };

    /// Empty until `LoadingManager` has made it.
    static Ref<MJUpManager> Instance();
    /// Made on first use; the flow initialises it.
    static Ref<Platform::Package> HallPackage();

    void OnCreate(const CreateParameters& parameters);
    void OnUpdate() override { machine.Update(); }

    /// Starts the first pass. Later calls do nothing.
    void Run();
    /// Shows the loading window again, and starts a pass from the manifest.
    void BackToLogin();
    /// Whatever the node that is left still waits for is dropped.
    void Transition(std::string_view nodeName) { machine.ChangeState(nodeName); }
    /// Throws for a value that names no operation.
    void HandleOperation(MJEResourceOperation operation);
    std::string CurrentNode() const { return machine.CurrentNode(); }

    /// Takes note of the content server's version.
    void RecordVersion(const std::string& version);
    /// The scripts that now run are those of `PackageVersion`.
    void RecordScriptsStarted() { areScriptsStale = false; }

    int32_t PlayMode = 0;
    bool FoundNewApp = false;
    int32_t IsSkep = 0;  ///< Not 0: the newer app is mandatory.
    std::string AppURL;  ///< A store page, or an installer whose address holds ".apk".
    bool OpenClearUnused = true;
    Ref<Platform::Downloader> AutoDownloader;
    /// This pass brings another version than the one that the scripts were started from, however often it retries.
    bool IsDown = false;
    std::string PackageVersion;  ///< As the content server last gave it.

private:
    Platform::NodeMachine machine{this};
    bool isRunning = false;
    bool areScriptsStale = false;
};

}  // namespace Halmora
