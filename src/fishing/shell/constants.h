/*
 * Gathers compile-time numbers that other code shares: the design sizes, the codes for coin
 * effects and the item ids. They are plain int32_t values and not enums, so the compiler does not
 * stop an effect code from being passed as an item id.
 */
#pragma once

#include <cstdint>

namespace Fish {

/// The design space, in its own units.
namespace Const {

inline constexpr int32_t DESIGN_WIDTH = 1136;
inline constexpr int32_t DESIGN_HEIGHT = 640;
// The portrait size is the landscape one with its sides swapped, so the two pairs have to change
// together.
inline constexpr int32_t DESIGN_WIDTH_PORTRAIT = 640;
inline constexpr int32_t DESIGN_HEIGHT_PORTRAIT = 1136;
inline constexpr int32_t DESIGN_WIDTH_PORTRAIT_HD = 1080;
inline constexpr int32_t DESIGN_HEIGHT_PORTRAIT_HD = 1920;
inline constexpr int32_t DESIGN_HEIGHT_PORTRAIT_BOTTOM = 134;
inline constexpr int32_t DESIGN_HEIGHT_PORTRAIT_TOP = 64;
// What is left of the portrait height without the bottom and top parts: 1136 - 134 - 64 = 938. It
// is written as a number, so it has to be adjusted by hand when one of those changes.
inline constexpr int32_t DESIGN_HEIGHT_SHOW_PORTRAIT = 938;
// The bottom part less the top one: 134 - 64 = 70.
inline constexpr int32_t DESIGN_HEIGHT_DIFF_PORTRAIT = 70;

// The rules know it by this spelling.
inline constexpr char ACHIIEVEMENT_GUIDE_HAND[] = "guide_get_reward";

}  // namespace Const

/// The ways in which won coins are shown.
namespace GoldEffect {

inline constexpr int32_t NUMBER = 0;
inline constexpr int32_t GOLD_FLY = 1;
inline constexpr int32_t GOLD_FLY_BIG = 2;
inline constexpr int32_t GOLD_SCROLL = 3;
inline constexpr int32_t GOLD_TURNTABLE = 4;
inline constexpr int32_t FLOAT_SCROLL = 5;
inline constexpr int32_t FLOAT_TURNTABLE = 6;
inline constexpr int32_t BIGWIN = 7;

}  // namespace GoldEffect

/// The items that the code knows by name.
namespace ItemId {

// GoldEffect has a NUMBER too, also 0. Code that opens both namespaces has to qualify the name, or
// it is ambiguous.
inline constexpr int32_t NUMBER = 0;
inline constexpr int32_t COIN = 1;
inline constexpr int32_t DIAMOND = 2;
inline constexpr int32_t CARD = 3;
inline constexpr int32_t MINI_GAME_CARD = 4;
inline constexpr int32_t ARENA_SCORE = 5;
inline constexpr int32_t ARENA_BULLET = 7;
inline constexpr int32_t LOCK = 3101;
inline constexpr int32_t FREEZE = 3102;
inline constexpr int32_t SUMMON = 3103;
inline constexpr int32_t FURY = 3104;
inline constexpr int32_t LASER1 = 3106;
inline constexpr int32_t LASER2 = 3107;
inline constexpr int32_t LASER3 = 3108;
inline constexpr int32_t LASER4 = 3109;
// Breaks the run of LASER1 to LASER4, so the id cannot be computed: LASER1 + 4 is 3110, which is
// NBOMB.
inline constexpr int32_t LASER5 = 3553;
inline constexpr int32_t NBOMB = 3110;
inline constexpr int32_t CRYSTAL_PURPLE = 3111;
inline constexpr int32_t CRYSTAL_BLUE = 3112;
inline constexpr int32_t CRYSTAL_YELLOW = 3113;
inline constexpr int32_t CRYSTAL_RED = 3114;
inline constexpr int32_t CRYSTAL_RAW = 3115;
inline constexpr int32_t TORPEDO_SHARK = 3122;
inline constexpr int32_t TORPEDO_SHARK_FREE = 3725;
inline constexpr int32_t DRAGON_BATTERY = 3123;
inline constexpr int32_t NORMAL_RICEDUMPLING = 3124;
inline constexpr int32_t SUPER_RICEDUMPLING = 3125;
inline constexpr int32_t SUPER_NBOMB = 3126;
inline constexpr int32_t NORMAL_BOX = 3127;
inline constexpr int32_t SUPER_BOX = 3128;
inline constexpr int32_t LASER_BATTERY = 3129;
// The list is not sorted by id, as this one and the next show, so look through all of it before
// taking a number for a new item.
inline constexpr int32_t VALENTINE = 3134;
inline constexpr int32_t SHOP_RESET_CARD = 3133;
inline constexpr int32_t UNION_HORN = 3135;
inline constexpr int32_t ANNIVERSARY_YUQUAN = 3144;
inline constexpr int32_t CHRISTMAS_YUBI = 3146;
inline constexpr int32_t ARTIFACT_1 = 3179;
inline constexpr int32_t ARTIFACT_2 = 3180;
inline constexpr int32_t ARTIFACT_3 = 3181;
inline constexpr int32_t ARTIFACT_4 = 3182;
inline constexpr int32_t ARTIFACT_5 = 3183;
inline constexpr int32_t LASERBOX1 = 3516;
inline constexpr int32_t LASERBOX2 = 3517;
inline constexpr int32_t LASERBOX3 = 3518;
inline constexpr int32_t LASERBOX4 = 3519;
inline constexpr int32_t WISHCONCH = 3532;
inline constexpr int32_t DRILL = 6001;
inline constexpr int32_t COMPASS = 3559;
inline constexpr int32_t CAISHENPAO = 3550;
inline constexpr int32_t MONOPOLY_DICE = 3564;
inline constexpr int32_t GANGZHU = 3588;
// The four ids from 3578 to 3581 are not in the order of these lines, and the three fragments at
// the end of the list lie apart, from 3681 to 3683. One range test cannot cover all seven.
inline constexpr int32_t FRAGMENT_ALI = 3578;
inline constexpr int32_t FRAGMENT_ZHUBAJIE = 3580;
inline constexpr int32_t FRAGMENT_NEZHA = 3579;
inline constexpr int32_t FRAGMENT_SUNWUKONG = 3581;
// The seven eggs are consecutive, so egg n is HATCH_EGG1 + n - 1, and egg 7 is 3732. Counting from
// 0 by mistake would hit 3725, which is TORPEDO_SHARK_FREE.
inline constexpr int32_t HATCH_EGG1 = 3726;
inline constexpr int32_t HATCH_EGG2 = 3727;
inline constexpr int32_t HATCH_EGG3 = 3728;
inline constexpr int32_t HATCH_EGG4 = 3729;
inline constexpr int32_t HATCH_EGG5 = 3730;
inline constexpr int32_t HATCH_EGG6 = 3731;
inline constexpr int32_t HATCH_EGG7 = 3732;
// Far above the other ids, and too large for an int16_t, so an id must not be narrowed to that
// type.
inline constexpr int32_t SETTLE_BOX = 65535;
inline constexpr int32_t ChouJiangQuan = 3227;
inline constexpr int32_t CAKE = 3232;
inline constexpr int32_t BAOZHU = 3647;
inline constexpr int32_t FRAGMENT_YUNCHUI = 3681;
inline constexpr int32_t FRAGMENT_NUTAO = 3682;
inline constexpr int32_t FRAGMENT_LIHUO = 3683;

}  // namespace ItemId

}  // namespace Fish
