/*
 * Describes the holder components and one enum by name, tying each field's text name to a member
 * pointer. `DescribeHolders` does all of it in one pass, and the constant at the end hands that
 * function to `Bindings`, so no other file has to call it. The texts are separate from the C++
 * names: renaming a member leaves its text as it was, and a new member stays undescribed until it
 * gets a line here.
 */
#include "framework/core/holders.h"
#include "platform/core/describe.h"

namespace Serialize {

using namespace Platform;

namespace {

void DescribeHolders() {
    // The seven list holders inherit `value` from `ListHolder` but name `Component` as their base
    // here. `ListHolder` itself gets no description, so each of them describes `value` again.
    Describe<Bools, Component>("Bools").Field("value", &Bools::value);
    Describe<Ints, Component>("Ints").Field("value", &Ints::value);
    Describe<Floats, Component>("Floats").Field("value", &Floats::value);
    Describe<Strings, Component>("Strings").Field("value", &Strings::value);
    Describe<Materials, Component>("Materials").Field("value", &Materials::value);
    Describe<Fonts, Component>("Fonts").Field("value", &Fonts::value);
    Describe<SceneObjects, Component>("SceneObjects").Field("value", &SceneObjects::value);
    Describe<Sprites, Component>("Sprites").Field("sprites", &Sprites::sprites);
    Describe<Curve, Component>("Curve").Field("curve", &Curve::curve);
    Describe<LoginIcon, Component>("LoginIcon")
        .Field("loginType", &LoginIcon::loginType)
        .Field("iconWidth", &LoginIcon::iconWidth)
        .Field("visible", &LoginIcon::visible);
    Describe<LoopFlash, Component>("LoopFlash")
        .Field("imgs", &LoopFlash::imgs)
        .Field("curve1", &LoopFlash::curve1)
        .Field("curve2", &LoopFlash::curve2)
        .Field("loop", &LoopFlash::loop)
        .Field("seconds", &LoopFlash::seconds)
        .Field("length", &LoopFlash::length);
    // No defaults are given here; they come from the member initialisers, such as 20 for
    // `outlightBreathSpeed` and 1 for `breathMaxLight`.
    Describe<OutlineBreath, Component>("OutlineBreath")
        .Field("outlightBreathSpeed", &OutlineBreath::outlightBreathSpeed)
        .Field("breathMaxLight", &OutlineBreath::breathMaxLight)
        .Field("breathMinLight", &OutlineBreath::breathMinLight)
        .Field("outLightStrengh", &OutlineBreath::outLightStrengh);

    using Gain = GameEffectBossPanelRoundGain;
    Describe<Gain, Component>("GameEffectBossPanelRoundGain")
        .Field("bossId", &Gain::bossId)
        .Field("text", &Gain::text)
        .Field("textRoot", &Gain::textRoot)
        .Field("backgroundPanel", &Gain::backgroundPanel)
        .Field("isSetTailZero", &Gain::isSetTailZero)
        .Field("MaxTailLenth", &Gain::MaxTailLenth)
        .Field("flashTextGo", &Gain::flashTextGo)
        .Field("root", &Gain::root)
        .Field("isAscend", &Gain::isAscend)
        .Field("isRollingEndScale", &Gain::isRollingEndScale)
        .Field("goShowEffectNumber", &Gain::goShowEffectNumber);

    using ItemType = GameRewardItem::ItemType;
    // The enum is nested in `GameRewardItem` but described under a flat name of its own. The
    // values run from 0 for `gold` to 4 for `item`, so an enumerator inserted in the middle would
    // shift the numbers after it.
    DescribeEnum<ItemType>("GameRewardItemType", {{"gold", ItemType::gold},
                                                  {"diamond", ItemType::diamond},
                                                  {"medal", ItemType::medal},
                                                  {"coupon", ItemType::coupon},
                                                  {"item", ItemType::item}});
    Describe<GameRewardItem, Component>("GameRewardItem")
        .Field("icon", &GameRewardItem::icon)
        .Field("num", &GameRewardItem::num)
        .Field("centerNum", &GameRewardItem::centerNum)
        .Field("itemType", &GameRewardItem::itemType)
        .Field("lightCheng", &GameRewardItem::lightCheng)
        .Field("lightZi", &GameRewardItem::lightZi)
        .Field("doubleImg", &GameRewardItem::doubleImg);

    // The nine fields from `leftEdge` to `bottomBig` are lists of objects. The eight scroll and
    // grid fields hold one plain object each, so a reader has to get the component it wants from
    // that object.
    Describe<DockManager, Component>("DockManager")
        .Field("leftEdge", &DockManager::leftEdge)
        .Field("left", &DockManager::left)
        .Field("leftNext", &DockManager::leftNext)
        .Field("rightEdge", &DockManager::rightEdge)
        .Field("right", &DockManager::right)
        .Field("rightNext", &DockManager::rightNext)
        .Field("top", &DockManager::top)
        .Field("bottom", &DockManager::bottom)
        .Field("bottomBig", &DockManager::bottomBig)
        .Field("leftScroll", &DockManager::leftScroll)
        .Field("leftNextScroll", &DockManager::leftNextScroll)
        .Field("rightScroll", &DockManager::rightScroll)
        .Field("rightNextScroll", &DockManager::rightNextScroll)
        .Field("leftDockGrid", &DockManager::leftDockGrid)
        .Field("leftNextDockGrid", &DockManager::leftNextDockGrid)
        .Field("rightDockGrid", &DockManager::rightDockGrid)
        .Field("rightNextDockGrid", &DockManager::rightNextDockGrid);
    // All five fields are object lists; unlike `DockManager`, this has no scroll or grid objects.
    Describe<DockManagerPortrait, Component>("DockManagerPortrait")
        .Field("leftTop", &DockManagerPortrait::leftTop)
        .Field("leftBottom", &DockManagerPortrait::leftBottom)
        .Field("rightBottom", &DockManagerPortrait::rightBottom)
        .Field("top", &DockManagerPortrait::top)
        .Field("bottom", &DockManagerPortrait::bottom);
}

// It exists for what its constructor does, and nothing here reads it. Removing it as unused would
// leave `DescribeHolders` without a caller.
const Bindings kBindings(DescribeHolders);

}  // namespace
}  // namespace Serialize
