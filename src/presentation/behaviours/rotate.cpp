/*
 * Makes a copy of each character template at this object's place and keeps a single copy active.
 * Start-up fills the list and then makes the first selection, which also gathers the animators of
 * the chosen copy. After that, each frame turns that copy by the drag, feeds its animators from
 * the keys and may step the selection.
 */
#include "presentation/behaviours/rotate.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

using namespace Platform;

void Rotate::OnStart() {
    for (const Ref<SceneObject>& original : characterTemplates) {
        const Ref<SceneObject> character = characters.emplace_back(Instantiate(original));
        character->SetPosition(Node()->Position());
        character->SetRotation(Node()->Rotation());
    }
    Select(selectedIndex);
}

void Rotate::Select(int index) {
    const int length = static_cast<int>(characters.size());
    if (length == 0) return;
    // The second remainder brings a negative index back into range, so stepping past either end
    // wraps. With 3 characters, -1 gives (-1 + 3) % 3 = 2, and 3 gives 0.
    selectedIndex = (index % length + length) % length;
    Anim = characters[selectedIndex]->GetComponentsInChildren<Animator>();
    for (int each = 0; each < length; ++each) characters[each]->SetActive(each == selectedIndex);
}

void Rotate::OnUpdate() {
    if (characters.empty()) return;
    if (Input::PointerWentDown()) isRotate = true;
    if (Input::PointerWentUp()) isRotate = false;
    if (isRotate) {
        SceneObject& shown = *At(characters, selectedIndex);
        shown.SetRotation(AngleAxis(-speed * Input::PointerDelta().x / 10, kUp) * shown.Rotation());
    }
    for (const Ref<Animator>& animator : Anim) PlayPoses(*animator);
    if (Input::KeyWentDown(Key::A)) OnNextButtonClick();
    if (Input::KeyWentDown(Key::D)) OnPrevButtonClick();
}

void Rotate::PlayPoses(Animator& animator) {
    if (Input::KeyWentDown(Key::Q)) animator.SetTrigger("IdleA");
    if (Input::KeyWentDown(Key::W)) animator.SetBool("idleB", true);
    for (const auto& [key, pose] : {std::pair(Key::E, "win"), std::pair(Key::R, "Lose")}) {
        if (Input::KeyWentDown(key)) animator.SetBool(pose, true);
        if (Input::KeyWentUp(key)) animator.SetBool(pose, false);
    }
}

}  // namespace Halmora
