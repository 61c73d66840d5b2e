#pragma once

#include "boot/update/flow_node.h"
#include "platform/json/json.h"

namespace Halmora {

// The first half of the update flow: finding out what is current.

/// Shows the loading window.
class MJFsmPrepare : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmPrepare";
    MJFsmPrepare() : FlowNode(kName, {}, "BILOG_EVENT_LOAD_MJFSMPREPARE") {}

private:
    void Begin() override;
};

/// Asks the login server whether there is a newer app. The flow goes on whatever the answer.
class MJFsmApplicationInit : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmApplicationInit";
    MJFsmApplicationInit()
        : FlowNode(kName, MJEResourceStates::ApplicationInit, "BILOG_EVENT_LOAD_MJFSMAPPLICATIONINIT") {}

private:
    void Begin() override;
    static Platform::Routine Ping();
    static void Judge(const Platform::Json& reply);
};

/// Initialises the package, again and again until that succeeds.
class MJFsmResourceInit : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmResourceInit";
    MJFsmResourceInit() : FlowNode(kName, MJEResourceStates::ResourceInit, "BILOG_EVENT_LOAD_MJFSMRESOURCEINIT") {}

private:
    void Begin() override;
    static Platform::Routine InitPackage();
};

/// Fetches the current version and its manifest.
class MJFsmResourceManifest : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmResourceManifest";
    MJFsmResourceManifest()
        : FlowNode(kName, MJEResourceStates::ResourceManifest, "BILOG_EVENT_LOAD_MJFSMRESOURCEMANIFEST") {}

private:
    void Begin() override;
    static Platform::Routine UpdateManifest();
};

/// Waits for the player's answer when there is a newer app.
class MJFsmCheckAppVersion : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmCheckAppVersion";
    MJFsmCheckAppVersion()
        : FlowNode(kName, MJEResourceStates::CheckAppVersion, "BILOG_EVENT_LOAD_MJFSMCHECKAPPVERSION") {}

private:
    void Begin() override;
};

}  // namespace Halmora
