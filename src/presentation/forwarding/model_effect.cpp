/*
 * Loads effects on demand and files them by name, so that a repeated request only switches the
 * filed object on. Load's callback passes the new object to Adopt, which files it and parents it
 * to the model. Clearing hides the effects but keeps them filed.
 */
#include "presentation/forwarding/model_effect.h"

#include "framework/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

using namespace Platform;

void ModelEffect::PlayEffect(const std::string& path) {
    if (path.empty()) return;
    for (const std::string& name : Split(path, ';')) {
        const Ref<SceneObject> effect = ValueOr(effectDic, name);
        if (!effect) {
            Load(name);
        } else if (Node()->IsActiveSelf()) {
            effect->SetActive(true);
        }
    }
}

void ModelEffect::Load(const std::string& name) {
    const std::string location = fmt::format("Assets/AssetsMJ/ABRes/Effpref/{}.template", name);
    VelKit::UIManager::CreateModel(location, [self = Ref(this), name, location](const Ref<SceneObject>& effect) {
        if (self) return self->Adopt(name, effect);
        Destroy(effect);
        Log::Error("The model was gone when its effect \"{}\" had loaded", location);
    });
}

void ModelEffect::Adopt(const std::string& name, const Ref<SceneObject>& effect) {
    // Nothing is filed for a load that gave no object, so the next request for the name loads
    // again.
    if (!effect) return;
    // It was asked for again while it was loading.
    if (ValueOr(effectDic, name)) return Destroy(effect);
    effectDic[name] = effect;
    if (Node()->IsActiveSelf()) effect->SetParent(Node(), Keep::Local);
}

void ModelEffect::ClearEffect() {
    const auto effects = effectDic;
    for (const auto& [name, effect] : effects) {
        if (effect) effect->SetActive(false);
    }
}

void ModelEffect::DestroyEffects() {
    // The table is emptied before the first effect is destroyed, so a second call, as from
    // OnDestroy after OnDisable, finds nothing left.
    for (const auto& [name, effect] : std::exchange(effectDic, {})) Destroy(effect);
}

}  // namespace Halmora
