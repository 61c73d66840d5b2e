/*
 * Fills the store's maps of fish, animation frames, rooms, boss effects and blend shaders, and
 * answers lookups in them. Each loader hands Load a table name, the map to fill and a function
 * that turns one row into a record, with the row's key stored in the record as well. The lookups
 * go through Store, so they read whichever store is current and miss until its loaders have run.
 * Single-field getters build on the record getters and turn a missing record into a plain value.
 */
#include "fishing/config/fishes.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

void Config::LoadFish() {
    Load("ct_fish", Map(fishes), [](const Row& row) {
        // The type of each field decides how its cell is read, so changing a type in the header
        // also changes what the column accepts. A list cell "3,5" becomes {3, 5}. Under the
        // default rule an empty cell is one empty piece, which must convert like the others, and a
        // piece that does not convert throws a FormatError.
        return Fish{
            .fishResId = row.Key(),
            .fishName = row["fish_name"],
            .fishType = row["fish_type"],
            .score = row["score"],
            .fishValue = row["value"],
            .moneyEffect = row["coin_effect"].List<int32_t>(','),
            .dieEffect = row["death_effect"].List<int32_t>(','),
            .scoreMultiples = row["float_score"].List<int32_t>(','),
            .priority = row["priority"],
            .effectPriority = row["effect_priority"],
        };
    });
}

void Config::LoadFishFrame() {
    Load("ct_fish_frame", Map(fishFrames), [](const Row& row) {
        return FishFrame{
            .fishResId = row.Key(),
            .normalFrames = row["normal_frames"].List<int32_t>(','),
            .normalDelay = row["normal_delay"],
            .fastDelay = row["fast_delay"],
            .catchFrames = row["catch_frames"].List<int32_t>(','),
            .catchDelay = row["catch_delay"],
        };
    });
}

void Config::LoadScene() {
    Load("ct_scene", Map(scene), [](const Row& row) {
        // Rooms are keyed by text, so Key gives a string here. It stands in the middle because
        // designated initializers must follow the order in which the fields are declared.
        return ConfigScene{
            .Min_Bet = row["Min_Bet"],
            .Max_LVL = row["Max_LVL"],
            .Min_Gold = row["Min_Gold"],
            .FishFarm_Name = row.Key(),
            .Unlock_Description = row["Unlock_Description"],
            .BGM = row["BGM"],
        };
    });
}

void Config::LoadConfigBossEffect() {
    Load("ct_boss_base_effect", Map(configBossEffectDic), [](const Row& row) {
        return ConfigBossEffect{
            .fishId = row.Key(),
            .roundTime = row["roundTime"],
            .extendRoundTime = row["extendRoundTime"],
            .explodeTime = row["explodeTime"],
            .extendExplodeTime = row["extendExplodeTime"],
            .explodeFishDieDelayTime = row["explodeFishDieDelayTime"],
            .extendExplodeFishDieDelayTime = row["extendExplodeFishDieDelayTime"],
            .effectTemplate = row["effectTemplate"],
            .explodeTemplate = row["explodeTemplate"],
            .carrierTemplate = row["carrierTemplate"],
            .carrierBallTemplate = row["carrierBallTemplate"],
            .extendEffectTemplate = row["extendEffectTemplate"],
            .screenEdgeEffect = row["screenEdgeEffect"],
            .dropItemId = GetDropItemId(row["dropItemId"]),
        };
    });
}

std::vector<int32_t> Config::GetDropItemId(const Cell& cell) { return cell.List<int32_t>(','); }

void Config::LoadBlendShader() {
    Load("ct_blend_shader", Map(BlendshaderDic), [](const Row& row) {
        // Entry i of the three lists describes one parameter, so the cells must agree in length
        // and order. With "a,b", "0.5,2" and "1,2", a is a SetFloat of 0.5 and b a SetInt of 2. An
        // empty piece inside a cell is kept, which holds later entries in position. For the two
        // text lists, kOptionalList makes an empty cell an empty list instead of a list with one
        // empty text.
        return ConfigBlendShaderInfo{
            .shaderId = row.Key(),
            .shaderName = row["shaderName"],
            .paramsname = row["paramsname"].List<std::string>(',', kOptionalList),
            .paramsvalue = row["paramsvalue"].List<std::string>(',', kOptionalList),
            .type = row["type"].List<int32_t>(','),
        };
    });
}

std::shared_ptr<Config::Fish> Config::GetFish(int32_t fishResId) { return Lookup(Store().fishes, fishResId); }

std::shared_ptr<Config::FishFrame> Config::GetFishFrame(int32_t fishResId) {
    return Lookup(Store().fishFrames, fishResId);
}

std::shared_ptr<Config::ConfigScene> Config::GetScene(std::string_view farmName) {
    return Lookup(Store().scene, farmName);
}

std::shared_ptr<Config::ConfigBossEffect> Config::GetConfigBossEffect(int32_t id) {
    return Lookup(Store().configBossEffectDic, id);
}

// An unknown fish gives 0, which a caller cannot tell from a stored priority of 0; GetFish can.
float Config::GetFishPriority(int32_t fishResId) { return FieldOr(GetFish(fishResId), &Fish::priority); }

float Config::GetFishEffectPriority(int32_t fishResId) { return FieldOr(GetFish(fishResId), &Fish::effectPriority); }

// Nothing means that the fish has no frame record, which differs from a record with an empty list.
// The list is a copy, so changing it does not touch the store, unlike a change through
// GetFishFrame.
std::optional<std::vector<int32_t>> Config::NormalFrames(int32_t fishResId) {
    return FieldOrNone(GetFishFrame(fishResId), &FishFrame::normalFrames);
}

std::optional<std::vector<int32_t>> Config::CatchFrames(int32_t fishResId) {
    return FieldOrNone(GetFishFrame(fishResId), &FishFrame::catchFrames);
}

bool Config::CheckShaderInConfig(std::string_view checkNameStr) {
    // The map is keyed by shaderId, so the name is compared with a field of the records instead of
    // the key.
    return Lookup(Store().BlendshaderDic, &ConfigBlendShaderInfo::shaderName, checkNameStr) != nullptr;
}

}  // namespace Fish
