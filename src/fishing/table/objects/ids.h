/*
 * Fixed int32_t constants, grouped in structs that serve purely as name scopes and hold no state.
 * Being plain integers, they compare directly with numbers read from data, without a cast. The
 * price is that the compiler can't tell one group from another. Changing a value here breaks the
 * match with data that carries the old number.
 */
#pragma once

#include <cstdint>

// Numbers that the tables and the server use. The rules know "SUPPERNBOMB" and "DEFULT" by those spellings.
namespace Fish {

// The lasers and bombs have one number here and another in SkillId: LASER1 is 2201 as a weapon but
// 5106 as a skill.
struct WeaponId {
    static constexpr int32_t LASER1 = 2201;
    static constexpr int32_t LASER2 = 2202;
    static constexpr int32_t LASER3 = 2203;
    static constexpr int32_t LASER4 = 2204;
    static constexpr int32_t NBOMB = 2205;
    static constexpr int32_t SUPPERNBOMB = 2206;
};

// The numbering skips 5105, so don't derive an id by counting on from FURY. The larger bomb is
// also spelled differently from its WeaponId counterpart.
struct SkillId {
    static constexpr int32_t LOCK = 5101;
    static constexpr int32_t FREEZE = 5102;
    static constexpr int32_t SUMMON = 5103;
    static constexpr int32_t FURY = 5104;
    static constexpr int32_t LASER1 = 5106;
    static constexpr int32_t LASER2 = 5107;
    static constexpr int32_t LASER3 = 5108;
    static constexpr int32_t LASER4 = 5109;
    static constexpr int32_t NBOMB = 5110;
    static constexpr int32_t SUPER_NBOMB = 5111;
    static constexpr int32_t UNION_HORN = 5112;
};

// The values have gaps (7, 9 and 10 are unnamed, for example), so they suit a switch or a map, not
// a loop.
struct DieEffect {
    static constexpr int32_t DEFULT = 0;
    static constexpr int32_t FAST_ANIM = 1;
    static constexpr int32_t CATCH_ANIM = 2;
    static constexpr int32_t ZOOM_FADE = 3;
    static constexpr int32_t RANDOM_ROTATE = 4;
    static constexpr int32_t ZOOM_IN_15 = 5;
    static constexpr int32_t ZOOM_IN_18 = 6;
    static constexpr int32_t BOSS_SHAKE = 8;
    static constexpr int32_t FADEOUT_1 = 11;
    static constexpr int32_t FADEOUT_2 = 12;
    static constexpr int32_t ROTATE_FADE = 13;
    static constexpr int32_t ROTATE_SINK1 = 14;
    static constexpr int32_t ROTATE_SINK2 = 15;
    static constexpr int32_t ROTATE_FADE2 = 16;
    static constexpr int32_t HIDE = 17;
    static constexpr int32_t SHAKE_SCENE_1 = 21;
    static constexpr int32_t SHAKE_SCENE_2 = 22;
    static constexpr int32_t SHAKE_SCENE_3 = 23;
    static constexpr int32_t P_STAR_SMALL = 31;
    static constexpr int32_t P_STAR_BIG = 32;
    static constexpr int32_t P_SMOKE = 33;
    static constexpr int32_t P_FIREWORK = 34;
    static constexpr int32_t SHARP_EXPLODE = 41;
    static constexpr int32_t GOLD_EXPLODE = 42;
    static constexpr int32_t EXPLODE_EFF_1 = 43;
    static constexpr int32_t EXPLODE_EFF_2 = 44;
    static constexpr int32_t EXPLODE_EFF_3 = 45;
    static constexpr int32_t COIN_EXPLODE_BIG = 46;
};

}  // namespace Fish
