/*
 * Applies the stored graphics quality when SET_GRAPHIC_QUALITY is raised. One controller switches
 * objects on and off, the other swaps a renderer's materials. Both read the level through
 * StoredLevel and not from the event's arguments.
 */
#include "fishing/table/effects/quality_switches.h"

#include "fishing/shell/event_center.h"
#include "fishing/shell/utils.h"

namespace Fish {

namespace {

// The order matters: the range check and the comparisons in Apply rely on it.
enum Level { kLow, kMiddle, kHigh };

std::optional<Level> StoredLevel() {
    const int level = Utils::GetInt("quality_level", kMiddle);
    // A number outside the range gives no level, and the callers then leave everything as it is.
    return level >= kLow && level <= kHigh ? std::optional(static_cast<Level>(level)) : std::nullopt;
}

}  // namespace

void EffectLevelController::OnCreate() {
    EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {this, &EffectLevelController::Apply});
}

void EffectLevelController::OnDestroy() {
    // Names the same object and method as in OnCreate, so that it matches that listener.
    EventCenter::Ignore(Events::SET_GRAPHIC_QUALITY, {this, &EffectLevelController::Apply});
}

void EffectLevelController::Apply(Args) {
    const std::optional<Level> level = StoredLevel();
    if (!level) return;
    // The levels add up: middle shows level 2 alone, high shows 2 and 3, low neither.
    if (effectLevel_2) effectLevel_2->SetActive(level >= kMiddle);
    if (effectLevel_3) effectLevel_3->SetActive(level == kHigh);
}

void MaterialLevelController::OnEnable() {
    EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {this, &MaterialLevelController::Apply});
}

void MaterialLevelController::OnDisable() {
    EventCenter::Ignore(Events::SET_GRAPHIC_QUALITY, {this, &MaterialLevelController::Apply});
}

void MaterialLevelController::Apply(Args) {
    const std::optional<Level> level = StoredLevel();
    if (!level || !renderer) return;
    const Materials& chosen = level == kLow ? materials_low : level == kMiddle ? materials_middle : materials_high;
    Materials materials = renderer->SharedMaterials();
    // With one chosen material and three on the renderer, the first is replaced and the other two
    // stay; extra chosen ones are ignored.
    std::copy_n(chosen.begin(), std::min(chosen.size(), materials.size()), materials.begin());
    renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Fish
