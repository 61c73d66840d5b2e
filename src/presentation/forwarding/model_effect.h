#pragma once

#include "net/vocabulary.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"

namespace Halmora {

/// Holds the effects that a model's keyframes ask for. Each is loaded once, and lasts until this is disabled.
class ModelEffect : public Platform::Component {
public:
    /// Shows the effects of these names, which are joined by ";".
    void PlayEffect(const std::string& path);
    /// Hides them all.
    void ClearEffect();

    void OnDisable() override { DestroyEffects(); }
    void OnDestroy() override { DestroyEffects(); }

private:
    void Load(const std::string& name);
    void Adopt(const std::string& name, const Ref<SceneObject>& effect);
    void DestroyEffects();

    Platform::OrderedMap<std::string, Ref<SceneObject>> effectDic;
};

}  // namespace Halmora
