#include "boot/update/mj_up_manager.h"

#include "boot/update/download_nodes.h"
#include "boot/update/mj_loading_window.h"
#include "boot/update/start_game_node.h"
#include "boot/update/version_nodes.h"
#include "platform/core/lasting.h"
#include "platform/packages/packages.h"

namespace Halmora {

using namespace Platform;

namespace {

SingletonDriver& TheDriver() {
    static Lasting<SingletonDriver> driver("[HallDriver]");
    return *driver;
}

template <class... Nodes>
void AddNodes(NodeMachine& machine) {
    (machine.AddNode(Make<Nodes>()), ...);
}

}  // namespace

SingletonDriver& HallDriver() {
    TheDriver().Initialize();
    return TheDriver();
}

Ref<MJUpManager> MJUpManager::Instance() { return TheDriver().Find<MJUpManager>(); }

Ref<Package> MJUpManager::HallPackage() { return Packages::FindOrCreate(VADodivurName); }

void MJUpManager::OnCreate(const CreateParameters& parameters) {
    PlayMode = parameters.PlayMode;
    AddNodes<MJFsmPrepare, MJFsmApplicationInit, MJFsmResourceInit, MJFsmResourceManifest, MJFsmCheckAppVersion,
             MJFsmCreateDownloader, MJFsmDownloadWebFiles, MJFsmResourceDone, MJFsmClearUnusedFiles, MJFsmStartGame>(
        machine);
}

void MJUpManager::Run() {
    if (!std::exchange(isRunning, true)) machine.Run(MJFsmPrepare::kName);
}

void MJUpManager::BackToLogin() {
    MJLoadingWindow::Instance()->Initialize();
    Transition(MJFsmResourceManifest::kName);
}

void MJUpManager::HandleOperation(MJEResourceOperation operation) {
    switch (operation) {
        case MJEResourceOperation::SelectLangOK: return Transition(MJFsmResourceInit::kName);
        case MJEResourceOperation::BeginDownloadWebFiles: return Transition(MJFsmDownloadWebFiles::kName);
        case MJEResourceOperation::TryUpdateManifest: return Transition(MJFsmResourceManifest::kName);
        case MJEResourceOperation::TryDownloadWebFiles: return Transition(MJFsmCreateDownloader::kName);
    }
    throw UnsupportedError("Operation {} is not implemented", static_cast<int32_t>(operation));
}

void MJUpManager::RecordVersion(const std::string& version) {
    if (!PackageVersion.empty() && PackageVersion != version) areScriptsStale = true;
    IsDown = areScriptsStale;
    PackageVersion = version;
}

}  // namespace Halmora
