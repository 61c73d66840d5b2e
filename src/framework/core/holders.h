#pragma once

#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text/text_mesh.h"

/// Components that only carry what a template has set, for the fishing rules and the render passes to read.
namespace Serialize {

using ObjectRef = Platform::Ref<Platform::SceneObject>;
using ObjectRefs = std::vector<ObjectRef>;

template <class T>
struct ListHolder : Platform::Component {
    std::vector<T> value;
};

struct Bools : ListHolder<bool> {};
struct Ints : ListHolder<int32_t> {};
struct Floats : ListHolder<float> {};
struct Strings : ListHolder<std::string> {};
struct Materials : ListHolder<Platform::Ref<Platform::Material>> {};
struct Fonts : ListHolder<Platform::Ref<Platform::Font>> {};
struct SceneObjects : ListHolder<ObjectRef> {};

struct Sprites : Platform::Component {
    std::vector<Platform::Ref<Platform::Sprite>> sprites;
};

struct Curve : Platform::Component {
    Platform::AnimationCurve curve;
};

struct LoginIcon : Platform::Component {
    std::string loginType;
    int32_t iconWidth = 0;
    bool visible = false;
};

struct LoopFlash : Platform::Component {
    std::vector<Platform::Ref<Platform::Image>> imgs;
    Platform::AnimationCurve curve1, curve2;
    int32_t loop = 0;
    float seconds = 0;
    int32_t length = 0;
};

/// Takes the renderer on its object into the outline glow.
struct OutlineBreath : Platform::Component {
    float outlightBreathSpeed = 20;
    float breathMaxLight = 1;
    float breathMinLight = 0;
    float outLightStrengh = 0;  // Templates set it by this spelling.
};

struct GameEffectBossPanelRoundGain : Platform::Component {
    int32_t bossId = 0;
    Platform::Ref<Platform::TextMesh> text;
    ObjectRef textRoot, backgroundPanel;
    bool isSetTailZero = false;
    int32_t MaxTailLenth = 6;  // Templates set it by this spelling.
    ObjectRef flashTextGo, root;
    bool isAscend = true;
    bool isRollingEndScale = true;
    ObjectRef goShowEffectNumber;
};

struct GameRewardItem : Platform::Component {
    enum class ItemType : int32_t { gold, diamond, medal, coupon, item };

    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Label> num, centerNum;
    ItemType itemType = ItemType::gold;
    ObjectRef lightCheng, lightZi, doubleImg;
};

struct DockManager : Platform::Component {
    ObjectRefs leftEdge, left, leftNext, rightEdge, right, rightNext, top, bottom, bottomBig;
    /// The objects that carry the fishing game's snapping scroll views and grids, whose classes lie above this floor.
    ObjectRef leftScroll, leftNextScroll, rightScroll, rightNextScroll;
    ObjectRef leftDockGrid, leftNextDockGrid, rightDockGrid, rightNextDockGrid;
};

struct DockManagerPortrait : Platform::Component {
    ObjectRefs leftTop, leftBottom, rightBottom, top, bottom;
};

}  // namespace Serialize
