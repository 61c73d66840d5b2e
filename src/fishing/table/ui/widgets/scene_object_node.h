#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// A tag by which the rules find a part of a template, wherever the artist has put it.
class SceneObjectNode : public Component {
public:
    /// The first object with that tag at or below the root, active or not; empty when there is none.
    static Ref<SceneObject> GetNode(const Ref<SceneObject>& root, const std::string& targetStr) {
        for (const auto& node : root->GetComponentsInChildren<SceneObjectNode>(true)) {
            if (node->String == targetStr) return node->Node();
        }
        return {};
    }

    std::string String;
};

/// Marks that templates carry for the rules to look for.
class UILanguageLocalizeText : public Component {};
class ActivityTips : public Component {};
class ReddotChild : public Component {};

}  // namespace Fish
