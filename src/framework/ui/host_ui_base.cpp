/*
 * Indexes a window's named nodes at creation, and keeps a record of the timers it starts and the
 * clicks it binds so that destruction can undo them. BtnOnClick and CreateTimer add to these
 * records, and OnDestroy empties them. DropReferences lets go of the nodes and the cached
 * components.
 */
#include "framework/ui/host_ui_base.h"

#include "framework/core/timer.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "framework/ui/ui_dialog_ani.h"
#include "platform/ui/widgets/button.h"

namespace VelKit {

using namespace Platform;

void HostUIBase::OnCreate() {
    UIBase::OnCreate();
    const auto listed = GetComponent<UIObjects>();
    // Without a UIObjects component the loop does not run, and the window has no named nodes.
    for (size_t i = 0; listed && i < listed->ObjectList.size(); ++i) {
        const std::string& name = At(listed->NameList, i);
        if (!nodes.emplace(name, listed->ObjectList[i]).second) {
            throw KeyError("The window {} lists two nodes as {}", UIName(), name);
        }
    }
}

void HostUIBase::OnEnable() { UIDialogAni::PlayOpenAni(this, AniType, {this, &HostUIBase::OpenAniEnd}); }

void HostUIBase::OnDisable() { UIDialogAni::PlayCloseAni(this, AniType, {this, &HostUIBase::CloseAniEnd}); }

void HostUIBase::OnDestroy() {
    UIBase::OnDestroy();
    // The exchange empties the member first, so a call back into this window cannot change the
    // list during the loop. Timers that have already finished are passed over.
    for (const Ref<TimerEvent>& timer : std::exchange(timers, {})) {
        if (Timer::IsRunning(timer)) Timer::DestroyTimer(timer);
    }
    Notification::RemoveAll(this);
    for (const auto& [name, click] : std::exchange(clicks, {})) click.first->clicked -= click.second;
}

void HostUIBase::DropReferences() {
    nodes.clear();
    components.clear();
    UIBase::DropReferences();
}

Ref<SceneObject> HostUIBase::RequireNode(std::string_view name) const {
    if (!Item(name)) throw KeyError("The window {} lists no node as {}", Name(), name);
    return Item(name);
}

void HostUIBase::ShowNode(std::string_view nodeName) {
    if (const auto named = Item(nodeName)) named->SetActive(true);
}

void HostUIBase::HideNode(std::string_view nodeName) {
    if (const auto named = Item(nodeName)) named->SetActive(false);
}

void HostUIBase::AddButtonListener(const Ref<SceneObject>& btn, Callback call) {
    Util::AddButtonListener(btn, std::move(call), {}, 0.2f);
}

void HostUIBase::BtnOnClick(const std::string& transformName, Callback action) {
    // The record holds one action for each name. A second would overwrite the first, which would
    // then stay attached after the window's end.
    if (clicks.contains(transformName)) throw KeyError("The click of {} is bound already", transformName);
    const auto button = RequireNode(transformName)->GetComponent<Button>();
    // The button gets its copy first, because the next line moves the action away.
    button->clicked += action;
    clicks[transformName] = {button, std::move(action)};
}

void HostUIBase::BtnOffClick(const std::string& transformName, const Callback& action) {
    RequireNode(transformName)->GetComponent<Button>()->clicked -= action;
    // The record goes whichever action was passed, and OnDestroy detaches only what is on record,
    // so callers must pass the action they bound.
    clicks.erase(transformName);
}

void HostUIBase::CreateTimer(float spaceTime, int32_t callBackCount, Callback callback) {
    // Finished timers are dropped here, so the list does not keep growing in a window that creates
    // many.
    std::erase_if(timers, std::not_fn(Timer::IsRunning));
    timers.push_back(Timer::AddTimer(spaceTime, false, callBackCount, UIName(), std::move(callback)));
}

}  // namespace VelKit
