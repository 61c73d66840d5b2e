#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "fishing/table/actions/action.h"

namespace Fish {

/// Owns the running actions and steps them, whether or not their targets are active. An action ends when it is done, is
/// stopped, throws, or its target is destroyed. Everything here may be called from inside an action.
class GActionManager {
public:
    static GActionManager& inst();

    /// The action starts with the next `Update`, and until then cannot be stopped.
    static void Run(const GAction::Target& target, GAction::Handle act);
    static void Stop(const GAction::Target& target, const GAction::Handle& act);
    static void StopAll(const GAction::Target& target);
    static void ClearAll();

    /// The shell's pump calls this once a frame.
    static void Update();

private:
    using List = boost::container::small_vector<GAction::Handle, 2>;
    using Map = std::unordered_map<GAction::Target, List>;
    using Entry = Map::value_type;
    using Waiting = std::vector<std::pair<GAction::Target, GAction::Handle>>;

    /// How far ahead of the walk `FetchAhead` asks for an entry's target and first action; for the entry itself, twice
    /// as far.
    static constexpr size_t kAhead = 4;

    void _Run(const GAction::Target& target, const GAction::Handle& act);
    void StartWaiting();
    void StepRunning(float dt);
    /// Tells whether the walk goes on.
    inline bool StepEntry(Entry& entry, float dt);
    static void FetchAhead(Entry* const* entry);
    void DropEnded();

    Map actions;
    std::vector<Entry*> order;  ///< The entries of `actions`, oldest first.
    Waiting cacheActions;
    Waiting starting;  ///< Swapped with `cacheActions`, so that both keep their room.
    bool isUpdating = false;
    bool isCleared = false;  ///< During an update, whose walk still holds the entries.
    bool hasEnded = false;   ///< There is something for `DropEnded` to do.
};

/// `GActionManager::Run` puts one on each target.
class StopWhenDestroy : public Component {
public:
    void OnDestroy() override { GActionManager::StopAll(Node()); }
};

namespace SceneObjectExtension {

inline void RunAction(const GAction::Target& go, GAction::Handle act) { GActionManager::Run(go, std::move(act)); }
inline void StopAction(const GAction::Target& go, const GAction::Handle& act) { GActionManager::Stop(go, act); }
inline void StopAllActions(const GAction::Target& go) { GActionManager::StopAll(go); }

}  // namespace SceneObjectExtension
}  // namespace Fish
