/*
 * Keeps one list of behaviours and calls them from a single update. Enabling a behaviour adds it,
 * finding or creating the manager if need be, and disabling removes it. The list may change during
 * a pass, and `waiting` keeps the position right.
 */
#include "presentation/frame/manual_update.h"

#include "platform/core/lasting.h"
#include "platform/scene/scene.h"

namespace Halmora {

using namespace Platform;

namespace {

Ref<ManualUpdateManager>& Live() {
    static Lasting<Ref<ManualUpdateManager>> live;
    return *live;
}

}  // namespace

void ManualUpdateBehaviour::OnEnable() { ManualUpdateManager::Add(this); }
void ManualUpdateBehaviour::OnDisable() { ManualUpdateManager::Remove(this); }

Ref<ManualUpdateManager> ManualUpdateManager::instance() { return Live(); }

void ManualUpdateManager::Add(Ref<ManualUpdateBehaviour> behave) {
    // A scene that is being loaded may hold one whose creation hook is still to come.
    if (!Live()) {
        for (const auto& found : Scene::FindComponents<ManualUpdateManager>()) {
            if (!Live() && found->IsEnabled()) Live() = found;
        }
    }
    // This relies on OnCreate running within AddComponent and setting Live(), which the next line
    // uses without a test.
    if (!Live()) SceneObject::Create("ManualUpdateManager")->AddComponent<ManualUpdateManager>();
    Live()->mUpdateList.push_back(std::move(behave));
}

void ManualUpdateManager::Remove(const Ref<ManualUpdateBehaviour>& behave) {
    if (!Live()) return;
    auto& list = Live()->mUpdateList;
    const auto entry = std::ranges::find(list, behave);
    if (entry == list.end()) return;
    // Erasing an entry that is still to be called moves those after it down. With `waiting` at 3,
    // removing index 1 makes it 2, so the entry that was at index 2 is called next.
    if (std::cmp_less(entry - list.begin(), Live()->waiting)) --Live()->waiting;
    list.erase(entry);
}

void ManualUpdateManager::OnCreate() {
    if (Live() && Live() != this) {
        SetEnabled(false);
        return;
    }
    Live() = this;
    Node()->MakePersistent();
    Node()->SetLayer(Layers::kUI);
}

void ManualUpdateManager::OnUpdate() {
    // Counting down means that a behaviour added during the pass lands behind the position and
    // waits for the next pass.
    for (waiting = mUpdateList.size(); waiting > 0;) {
        const Ref<ManualUpdateBehaviour> behave = mUpdateList[--waiting];
        if (behave) {
            Guard("updating a behaviour", [&] { behave->ManualUpdate(); });
        } else {
            mUpdateList.erase(mUpdateList.begin() + static_cast<ptrdiff_t>(waiting));
        }
    }
}

void ManualUpdateManager::DropReferences() {
    mUpdateList.clear();
    waiting = 0;
    Component::DropReferences();
}

}  // namespace Halmora
