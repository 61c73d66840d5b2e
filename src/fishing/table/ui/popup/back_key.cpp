/*
 * Keeps a stack of callbacks for the back key on one persistent object, which the first
 * registration creates. `OnUpdate` calls the newest entry when the key goes down; entries can be
 * removed from any depth.
 */
#include "fishing/table/ui/popup/back_key.h"

#include "platform/core/lasting.h"
#include "platform/input/input.h"

namespace Fish {

using namespace Platform;

namespace {

Ref<BackKey>& Live() {
    static Lasting<Ref<BackKey>> live;
    return *live;
}

}  // namespace

Ref<BackKey> BackKey::inst() {
    if (!Live()) {
        const Ref<SceneObject> object = SceneObject::Create("BackKey");
        object->MakePersistent();
        Live() = object->AddComponent<BackKey>();
    }
    return Live();
}

void BackKey::RegisterBackKey(Callback cback) {
    std::vector<Callback>& stack = inst()->stack;
    if (std::ranges::find(stack, cback) == stack.end()) stack.push_back(std::move(cback));
}

void BackKey::DelBackKey(const Callback& cb) {
    // Windows that outlive the tear-down must not bring the object back.
    if (Live()) std::erase(Live()->stack, cb);
}

void BackKey::OnUpdate() {
    if (!Input::KeyWentDown(Key::Back) || stack.empty()) return;
    // A copy, because the call may remove its own entry from the stack.
    const Callback top = stack.back();
    // An empty target marks a plain callback; a destroyed one is not empty, but fails the first
    // test.
    if (top.target || top.target.IsEmpty()) top.call();
}

void BackKey::DropReferences() {
    stack.clear();
    Component::DropReferences();
}

}  // namespace Fish
