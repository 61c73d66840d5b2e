#include "fishing/config/weapons.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::LoadWeapon() {
    Load("ct_weapon", Map(weapons), [](const Row& row) {
        return Weapon{
            .weaponId = row.Key(),
            .weaponCost = row["weapon_cost"],
            .multiple = row["multiple"],
            .cooldown = row["cool_down"],
            .bulletSpeed = row["bullet_speed"],
            .weaponName = row["weapon_name"],
            .addition = row["addition"],
        };
    });
}

void Config::LoadWeaponUnlock() { ReLoadWeaponUnlock("default"); }

void Config::LoadWeaponForge() {
    Load("ct_weapon_forge", Map(weaponForges), [](const Row& row) {
        return WeaponForge{
            .weaponId = row.Key(),
            .multiple = row["multiple"],
            .rate = row["rate"],
            .diamond = row["diamond"],
            .purple = row["purple"],
            .blue = row["blue"],
            .yellow = row["yellow"],
            .red = row["red"],
            .raw = row["raw"],
            .scoreMultiple = row["score_multiple"],
        };
    });
}

void Config::LoadForge() {
    Load("ct_weapon_upgrade", Map(forges), [](const Row& row) {
        return Forge{
            .current_weapon = row.Key(),
            .weapon_unlock = row["weapon_unlock"],
            .weapon_lvl = row["weapon_lvl"],
            .diamond = row["diamond"],
            .purplecrystal = row["purplecrystal"],
            .bluecrystal = row["bluecrystal"],
            .yellowcrystal = row["yellowcrystal"],
            .redcrystal = row["redcrystal"],
            .eldstone = row["eldstone"],
            .score_multiple = row["score_multiple"],
        };
    });
}

void Config::LoadSkill() {
    Load("ct_skill", Map(skills), [](const Row& row) {
        return Skill{
            .skillId = row.Key(),
            .duration = row["duration"],
            .cooldown = row["cool_down"],
            .cost = row["cost"],
            .weaponId = row["used_weapon"],
        };
    });
}

std::shared_ptr<Config::Weapon> Config::GetWeapon(int32_t weaponId) { return Lookup(Store().weapons, weaponId); }

std::shared_ptr<Config::WeaponUnlock> Config::GetWeaponUnlock(int32_t weaponId) {
    return Lookup(Store().weaponUnlocks, weaponId);
}

std::shared_ptr<Config::WeaponForge> Config::GetWeaponForge(int32_t weaponId) {
    return Lookup(Store().weaponForges, weaponId);
}

std::shared_ptr<Config::Forge> Config::GetForge(int32_t weaponId) { return Lookup(Store().forges, weaponId); }

std::shared_ptr<Config::Skill> Config::GetSkill(int32_t skillId) { return Lookup(Store().skills, skillId); }

int64_t Config::GetWeaponCost(int32_t weaponId) { return FieldOr(GetWeapon(weaponId), &Weapon::weaponCost); }

int32_t Config::GetWeaponSpeed(int32_t weaponId) { return FieldOr(GetWeapon(weaponId), &Weapon::bulletSpeed); }

int32_t Config::GetWeaponAddition(int32_t weaponId) { return FieldOr(GetWeapon(weaponId), &Weapon::addition); }

std::string Config::GetWeaponName(int32_t weaponId) {
    const auto weapon = GetWeapon(weaponId);
    return weapon ? Str(weapon->weaponName) : "";
}

int32_t Config::GetSkillCost(int32_t skillId) { return FieldOr(GetSkill(skillId), &Skill::cost); }

int32_t Config::GetSkillWeapon(int32_t skillId) { return FieldOr(GetSkill(skillId), &Skill::weaponId); }

void Config::ReLoadWeaponUnlock(std::optional<std::string_view> type) {
    const bool alternative = type != "default" && type != "";
    Load("ct_weapon_unlock", Map(weaponUnlocks), [alternative](const Row& row) {
        return WeaponUnlock{
            .weaponId = row.Key(),
            .nextWeaponId = row["weapon_unlock"],
            .unlockCost = row[alternative && row.Has("unlock_costb") ? "unlock_costb" : "unlock_cost"],
            .unlockAward = row["unlock_award"],
        };
    });
}

}  // namespace Fish
