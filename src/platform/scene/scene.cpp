/*
 * Queues scene loads, carries them out later, and finds active objects by name, path or tag.
 * `Load` only adds an entry to the shared state and hands back its operation; `RunPendingLoads`
 * takes the queue and settles each operation after `Run` has obtained a template, cleared the old
 * roots if asked, cloned the template's children and told the listeners. The lookups walk the tree
 * in place, so their matching functions must not change it.
 */
#include "platform/scene/scene.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/scene/cloner.h"
#include "platform/scene/life.h"

namespace Platform::Scene {

namespace {

struct PendingLoad {
    std::string name;
    // When empty, the sources are asked as the load runs, not as it is queued, so a source added
    // in between still counts.
    Ref<SceneObject> contents;
    LoadMode mode;
    Ref<Operation> operation;
};

struct State {
    std::string name;
    std::vector<Source> sources;
    std::vector<PendingLoad> loads;
    Chain<const std::string&> loaded;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

/// The first active object, depth first, for which `match` gives something.
template <class Match>
Ref<SceneObject> Search(std::span<const Ref<SceneObject>> objects, const Match& match) {
    for (const Ref<SceneObject>& object : objects) {
        // An inactive object ends the walk here, so nothing below it is looked at either.
        if (!object->IsActiveInHierarchy()) continue;
        if (Ref<SceneObject> found = match(object)) return found;
        if (Ref<SceneObject> found = Search(object->ChildrenInPlace(), match)) return found;
    }
    return {};
}

/// The active object at a path whose first name is that of `start`.
Ref<SceneObject> Follow(const Ref<SceneObject>& start, std::string_view path) {
    // For "a/b", `start` must be named "a" and its children are tried with "b". Without a slash,
    // `substr(0, npos)` is the whole path and `start` itself is the answer. Children that share a
    // name are tried in turn until one leads to the end.
    const size_t slash = path.find('/');
    if (!start->IsActiveInHierarchy() || start->Name() != path.substr(0, slash)) return {};
    if (slash == path.npos) return start;
    for (const Ref<SceneObject>& child : start->ChildrenInPlace()) {
        if (Ref<SceneObject> found = Follow(child, path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> AskSources(std::string_view name) {
    // A copy, so that a source may add or remove sources while it is being asked.
    const std::vector<Source> newestFirst(TheState().sources.rbegin(), TheState().sources.rend());
    for (const Source& source : newestFirst) {
        if (Ref<SceneObject> contents = source(name)) return contents;
    }
    throw KeyError("There is no scene \"{}\"", name);
}

void Run(const PendingLoad& load) {
    // This comes before any destruction, so an unknown name throws while the current scene is
    // still whole.
    const Ref<SceneObject> contents = load.contents ? load.contents : AskSources(load.name);
    if (load.mode == LoadMode::Single) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (root && !root->IsPersistent()) DestroyNow(root);
        }
        // The old scene's memory goes back to the system, and not only what lay at the top of the heap.
        Process::ReturnFreedMemory();
        // Set before the cloning, so that hooks run by it already read the new name. An additive
        // load leaves the name as it was.
        TheState().name = load.name;
    }
    Cloner::InstantiateChildren(*contents);
    OnLoaded().CallGuarded("a scene-loaded listener", load.name);
}

}  // namespace

const std::string& Name() { return TheState().name; }

std::vector<Ref<SceneObject>> Roots() { return Life::Roots(); }

Ref<SceneObject> Find(std::string_view nameOrPath) {
    if (!nameOrPath.starts_with('/')) {
        // Each active object is tried as the start of the path, which is how "a/b" matches at any
        // depth.
        return Search(Life::Roots(), [&](const Ref<SceneObject>& object) { return Follow(object, nameOrPath); });
    }
    for (const Ref<SceneObject>& root : Life::Roots()) {
        if (Ref<SceneObject> found = Follow(root, nameOrPath.substr(1))) return found;
    }
    return {};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return Search(Life::Roots(),
                  [&](const Ref<SceneObject>& object) { return object->Tag() == tag ? object : nullptr; });
}

void AddSource(Source source) { TheState().sources.push_back(std::move(source)); }
void RemoveSource(const Source& source) { std::erase(TheState().sources, source); }

Ref<Operation> Load(std::string name, LoadMode mode) { return Load(std::move(name), {}, mode); }

Ref<Operation> Load(std::string name, Ref<SceneObject> contents, LoadMode mode) {
    return TheState()
        .loads.emplace_back(PendingLoad{std::move(name), std::move(contents), mode, Make<Operation>()})
        .operation;
}

Chain<const std::string&>& OnLoaded() { return TheState().loaded; }

void RunPendingLoads() {
    // The queue is emptied first, so a load requested by a hook or listener during this loop waits
    // for the next call instead of changing the list being walked.
    for (const PendingLoad& load : std::exchange(TheState().loads, {})) {
        if (Guard("loading a scene", [&] { Run(load); })) {
            load.operation->Succeed();
        } else {
            load.operation->Fail(fmt::format("The scene \"{}\" could not be loaded", load.name));
        }
    }
}

}  // namespace Platform::Scene
