/*
 * Creates the nodes of the update flow and moves between them, either when a node asks or when an
 * operation comes from the boot window. OnCreate must add the nodes before Run enters the first
 * one.
 */
#include "fishing/shell/boot/fsm_manager.h"

#include "fishing/shell/boot/fsm_nodes.h"
#include "platform/core/class.h"
#include "platform/core/lasting.h"

namespace Fish {

using namespace Platform;

namespace {

// Each node's name is made from its class, and transitions look it up as text. Renaming a node
// class therefore means changing the strings that lead to it as well.
template <class... Nodes>
void AddNodes(NodeMachine& machine) {
    (machine.AddNode(Make<Nodes>(TypeName(typeid(Nodes)))), ...);
}

}  // namespace

SingletonDriver& FsmManager::Driver() {
    static Lasting<SingletonDriver> driver("[FishingDriver]");
    return *driver;
}

void FsmManager::OnCreate(const CreateParameters& parameters) {
    PlayMode = parameters.PlayMode;
    AddNodes<FsmPrepare, FsmApplicationInit, FsmResourceInit, FsmResourceManifest, FsmCheckAppVersion,
             FsmCreateDownloader, FsmDownloadWebFiles, FsmResourceDone, FsmClearUnusedFiles, FsmStartGame,
             FsmTrialGame>(_fsm);
}

void FsmManager::Run() {
    if (!std::exchange(_isRun, true)) _fsm.Run("FsmPrepare");
}

void FsmManager::HandleOperation(EResourceOperation operation) {
    switch (operation) {
        using enum EResourceOperation;
        case SelectLangOK:
        case TryInitResource: return Transition("FsmResourceInit");
        // Uses the downloaders that already exist, whereas TryDownloadWebFiles has them made anew.
        case BeginDownloadWebFiles: return Transition("FsmDownloadWebFiles");
        case TryUpdateManifest: return Transition("FsmResourceManifest");
        case TryDownloadWebFiles: return Transition("FsmCreateDownloader");
        default: throw UnsupportedError(NameOf(operation));
    }
}

}  // namespace Fish
