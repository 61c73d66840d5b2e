#pragma once

#include "fishing/shell/boot/fsm_manager.h"
#include "platform/packages/package.h"

/// The nodes of the update flow, in the order in which it passes them. Each is named after its class.
namespace Fish {

/// A node that tells the boot window when it is entered, and then works in a routine. Leaving the node does not end
/// the routine; the tear-down does.
class FsmTask : public Platform::StateNode {
public:
    using StateNode::StateNode;
    void OnEnter() final {
        ResourceEventDispatcher::SendStepsChangeMsg(BootState());
        FsmManager::Driver().StartRoutine(Work());
    }

private:
    virtual EResourceStates BootState() const = 0;
    virtual Platform::Routine Work() = 0;
};

template <EResourceStates kState>
class FsmTaskOf : public FsmTask {
public:
    using FsmTask::FsmTask;

private:
    EResourceStates BootState() const final { return kState; }
};

// Getting the manifests (fsm_prepare.cpp).

/// Takes the servers' addresses and the packages' versions from the SDK surface, and sets the boot window up.
class FsmPrepare : public Platform::StateNode {
public:
    using StateNode::StateNode;
    void OnEnter() override;
};

/// Asks the game's web server whether the store has a newer app. No transition leads here.
class FsmApplicationInit : public FsmTaskOf<EResourceStates::ApplicationInit> {
    using FsmTaskOf::FsmTaskOf;
    Platform::Routine Work() override;
};

class FsmResourceInit : public FsmTaskOf<EResourceStates::ResourceInit> {
    using FsmTaskOf::FsmTaskOf;
    Platform::Routine Work() override;

    Ref<Platform::VersionOperation> _basePackageInitOperation;
    Ref<Platform::VersionOperation> _fishPackageInitOperation;
};

/// No version is ever saved: each run asks again.
class FsmResourceManifest : public FsmTaskOf<EResourceStates::ResourceManifest> {
    using FsmTaskOf::FsmTaskOf;
    Platform::Routine Work() override;
};

/// Passes straight on: the hall updates the app.
class FsmCheckAppVersion : public Platform::StateNode {
public:
    using StateNode::StateNode;
    void OnEnter() override;
};

// Getting the files, and starting (fsm_download.cpp).

/// Finds what is missing of the base package, and of the fish package's "base" and "login".
class FsmCreateDownloader : public Platform::StateNode {
public:
    using StateNode::StateNode;
    void OnEnter() override;
};

class FsmDownloadWebFiles : public FsmTaskOf<EResourceStates::DownloadWebFiles> {
    using FsmTaskOf::FsmTaskOf;
    Platform::Routine Work() override;
};

class FsmResourceDone : public Platform::StateNode {
public:
    using StateNode::StateNode;
    void OnEnter() override { FsmManager::Instance()->Transition("FsmClearUnusedFiles"); }
};

class FsmClearUnusedFiles : public FsmTaskOf<EResourceStates::ClearUnusedFiles> {
    using FsmTaskOf::FsmTaskOf;
    Platform::Routine Work() override;
    void OnUpdate() override;

    Ref<Platform::Operation> _op;
    int32_t _lastProgress = -1;
};

/// Starts the shell and the rules, and loads the login scene. The flow stays here.
class FsmStartGame : public FsmTaskOf<EResourceStates::StartGame> {
    using FsmTaskOf::FsmTaskOf;
    Platform::Routine Work() override;
};

/// No transition leads here.
class FsmTrialGame : public Platform::StateNode {
public:
    using StateNode::StateNode;
    void OnEnter() override { Platform::Scene::Load("trial"); }
};

}  // namespace Fish
