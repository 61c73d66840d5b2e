#pragma once

#include "fishing/table/fish/fish_anchor.h"
#include "fishing/table/fish/fish_collider.h"
#include "fishing/table/fish/fish_view.h"
#include "platform/render/sprite_renderer.h"

// The views of particular bosses. Templates and the rules know "somkeEffect" by that spelling.
namespace Fish {

class FishView1542 : public FishViewNormal {
public:
    using Objects = std::vector<Platform::Ref<Platform::SceneObject>>;

    struct Effects {
        Objects lasers;
        Objects lasers_end;
        Objects selfEffects;
    };

    Platform::Ref<Platform::Animator> effectAnimator;
    bool isFreeze = false;
    float exitAnimationTime = 3.5f;
    std::string exitAnimationName = "exit";
    std::string enterAnimationName = "enter";
    bool isExit = false;
    float waveTime = 0;
    float exitTime = 0;
    float timer = 0;
    int32_t colorIndex = 0;
    std::vector<Platform::Ref<Platform::Material>> mats;
    std::vector<Platform::Ref<FishAnchor>> fishAnchors;
    Objects fishRoots;
    std::vector<Platform::Ref<FishCollider>> fishColliders1;
    std::vector<Platform::Ref<FishCollider>> fishColliders2;
    std::vector<Platform::Ref<FishGoldExplodeNode>> fishGoldExplodeNodes1;
    std::vector<Platform::Ref<FishGoldExplodeNode>> fishGoldExplodeNodes2;
    std::vector<Effects> effects;
    Objects Shots;
};

/// A boss that grows in value, and shows that on a panel.
class FishViewWithValue : public FishView {
public:
    Platform::Ref<Platform::SceneObject> somkeEffect;
    std::vector<Platform::Ref<Platform::SceneObject>> bodyEffects;
    Platform::Ref<Platform::SceneObject> hurtEffect;
    int32_t level = 0;
    int32_t value = 300;
    int32_t maxValue = 5000;
    Platform::Ref<Platform::SpriteRenderer> panelRenderer;
    std::vector<Platform::Ref<Platform::Sprite>> sprites;
    Platform::Ref<Platform::Component> panelText;  ///< Whichever component draws the panel's text.
};

class FishView1512 : public FishViewWithValue {
public:
    Platform::Ref<Platform::SceneObject> yuanbaoGo;
    Platform::Ref<Platform::SceneObject> yuruyiGo;
    Platform::Ref<Platform::SceneObject> caishendaoGo;
    Platform::Ref<Platform::SceneObject> dieRootGo;
    Platform::Ref<Platform::Animator> caishendaoAnimator;
};

class FishViewGoldGod : public FishViewWithValue {
public:
    std::vector<Platform::Ref<Platform::Renderer>> bodyRenderers;
    Platform::Ref<Platform::SceneObject> panel;
};

}  // namespace Fish
