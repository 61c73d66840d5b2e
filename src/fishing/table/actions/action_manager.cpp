#include "fishing/table/actions/action_manager.h"

#include "fishing/shell/game_logger.h"
#include "platform/core/clock.h"
#include "platform/core/lasting.h"

namespace Fish {

using namespace Platform;

namespace {

/// Tells whether the action goes on.
[[gnu::always_inline]] inline bool StepOnce(GAction& action, float dt) {
    if (action.markDelete) return false;
    try {
        return action.Advance(dt);
    } catch (const std::exception& error) {
        GameLogger::LogErrorFormat("GActionManager exception: {0}\nstacktrace: {1}", error.what(), StackOf(error));
        action.markDelete = true;
        return false;
    }
}

}  // namespace

GActionManager& GActionManager::inst() {
    static Lasting<GActionManager> manager;
    return *manager;
}

void GActionManager::Run(const GAction::Target& target, GAction::Handle act) {
    if (!act) throw NullError("There is no action to run");
    target->GetOrAddComponent<StopWhenDestroy>();
    inst().cacheActions.emplace_back(target, std::move(act));
}

void GActionManager::Stop(const GAction::Target& target, const GAction::Handle& act) {
    const auto entry = inst().actions.find(target);
    if (act && entry != inst().actions.end() && std::count(entry->second.begin(), entry->second.end(), act) > 0)
        act->markDelete = true;
}

void GActionManager::StopAll(const GAction::Target& target) {
    const auto entry = inst().actions.find(target);
    if (entry == inst().actions.end()) return;
    for (const GAction::Handle& action : entry->second) {
        if (action) action->markDelete = true;
    }
}

void GActionManager::ClearAll() {
    GActionManager& self = inst();
    self.cacheActions.clear();
    self.isCleared = true;
    if (!self.isUpdating) self.DropEnded();
}

void GActionManager::Update() {
    GActionManager& self = inst();
    if (std::exchange(self.isUpdating, true)) return;
    self.StartWaiting();
    self.StepRunning(Clock::DeltaTime());
    self.DropEnded();
    self.isUpdating = false;
}

void GActionManager::_Run(const GAction::Target& target, const GAction::Handle& act) {
    act->StartWithTarget(target);
    const auto [entry, isNew] = actions.try_emplace(target);
    if (isNew) order.push_back(&*entry);
    entry->second.push_back(act);
}

void GActionManager::StartWaiting() {
    std::swap(starting, cacheActions);
    for (const auto& [target, act] : starting) {
        try {
            if (target && !isCleared) _Run(target, act);
        } catch (const std::exception& error) {
            GameLogger::LogWarning(error.what());
        }
    }
    starting.clear();
}

// It and `StepOnce` are inline, so that the walk makes one call for each action.
[[gnu::always_inline]] inline bool GActionManager::StepEntry(Entry& entry, float dt) {
    auto& [target, list] = entry;
    for (GAction::Handle& action : list) {
        if (isCleared) return false;
        if (target && StepOnce(*action, dt)) continue;
        action = nullptr;
        hasEnded = true;
    }
    return true;
}

// Whatever an action does, the lists keep their shape until the walk is over: an ended action leaves an empty slot.
// Nor does `order` change meanwhile: new actions wait in `cacheActions`, and `ClearAll` leaves the entries to
// `DropEnded`. The last entries have nothing behind them to fetch, and walk without asking.
void GActionManager::StepRunning(float dt) {
    Entry* const* entry = order.data();
    Entry* const* const end = entry + order.size();
    for (Entry* const* const lastFetching = end - std::min(order.size(), 2 * kAhead); entry < lastFetching; ++entry) {
        FetchAhead(entry);
        if (!StepEntry(**entry, dt)) return;
    }
    for (; entry < end; ++entry) {
        if (!StepEntry(**entry, dt)) return;
    }
}

// A step waits mostly on memory: the entry, its target and its first action lie apart. Asking for the entry eight
// places ahead, and for what it points to four places ahead, lets those loads overlap with the steps before them.
// The target's flags and placement lie in its first two cache lines, the action's fields in its first two.
void GActionManager::FetchAhead(Entry* const* entry) {
    __builtin_prefetch(entry[2 * kAhead]);
    const auto& [target, list] = *entry[kAhead];
    const auto* object = reinterpret_cast<const char*>(target.Get());
    __builtin_prefetch(object);
    __builtin_prefetch(object + 64);
    if (list.empty() || list.front().IsEmpty()) return;
    const auto* action = reinterpret_cast<const char*>(list.front().Get());
    __builtin_prefetch(action);
    __builtin_prefetch(action + 64);
}

void GActionManager::DropEnded() {
    if (std::exchange(isCleared, false)) {
        order.clear();
        actions.clear();
    }
    if (!std::exchange(hasEnded, false)) return;

    std::erase_if(order, [this](Entry* entry) {
        List& list = entry->second;
        list.erase(std::remove(list.begin(), list.end(), GAction::Handle()), list.end());
        if (!list.empty()) return false;
        actions.erase(actions.find(entry->first));
        return true;
    });
}

}  // namespace Fish
