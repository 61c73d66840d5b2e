/*
 * Declares the data of the views of particular bosses, which add fields but no methods to their
 * bases. One extends the normal view with two sets each of colliders and explosion nodes, and with
 * a list of effect groups. The other two share a base that keeps a level, a value and the parts of
 * a panel.
 */
#pragma once

#include "fishing/table/fish/fish_anchor.h"
#include "fishing/table/fish/fish_collider.h"
#include "fishing/table/fish/fish_view.h"
#include "platform/render/sprite_renderer.h"

// The views of particular bosses. Templates and the rules know "somkeEffect" by that spelling.
namespace Fish {

class FishView1542 : public FishViewNormal {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    // A plain struct and not a component, so bindings.cpp describes it without a base.
    struct Effects {
        Objects lasers;
        Objects lasers_end;
        Objects selfEffects;
    };

    Ref<Platform::Animator> effectAnimator;
    // This flag, isExit and the floats waveTime, exitTime and timer are not described in
    // bindings.cpp. A newly made view has the defaults written here.
    bool isFreeze = false;
    float exitAnimationTime = 3.5f;
    std::string exitAnimationName = "exit";
    std::string enterAnimationName = "enter";
    bool isExit = false;
    float waveTime = 0;
    float exitTime = 0;
    float timer = 0;
    int32_t colorIndex = 0;
    std::vector<Ref<Platform::Material>> mats;
    std::vector<Ref<FishAnchor>> fishAnchors;
    Objects fishRoots;
    std::vector<Ref<FishCollider>> fishColliders1;
    std::vector<Ref<FishCollider>> fishColliders2;
    std::vector<Ref<FishGoldExplodeNode>> fishGoldExplodeNodes1;
    std::vector<Ref<FishGoldExplodeNode>> fishGoldExplodeNodes2;
    std::vector<Effects> effects;
    Objects Shots;
};

/// A boss that grows in value, and shows that on a panel.
class FishViewWithValue : public FishView {
public:
    Ref<SceneObject> somkeEffect;
    std::vector<Ref<SceneObject>> bodyEffects;
    Ref<SceneObject> hurtEffect;
    int32_t level = 0;
    // Starts below maxValue, but nothing in the class holds it to that limit.
    int32_t value = 300;
    int32_t maxValue = 5000;
    Ref<Platform::SpriteRenderer> panelRenderer;
    std::vector<Ref<Platform::Sprite>> sprites;
    Ref<Component> panelText;  ///< Whichever component draws the panel's text.
};

class FishView1512 : public FishViewWithValue {
public:
    Ref<SceneObject> yuanbaoGo;
    Ref<SceneObject> yuruyiGo;
    Ref<SceneObject> caishendaoGo;
    Ref<SceneObject> dieRootGo;
    Ref<Platform::Animator> caishendaoAnimator;
};

class FishViewGoldGod : public FishViewWithValue {
public:
    std::vector<Ref<Platform::Renderer>> bodyRenderers;
    Ref<SceneObject> panel;
};

}  // namespace Fish
