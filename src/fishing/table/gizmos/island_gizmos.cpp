/*
 * Draws debug shapes over the island scenes from the state of hot-update objects. While a
 * component is enabled, its `Draw` is subscribed to `DebugDraw::Collecting`. A draw needs
 * `target`, the module's object, which most of the gizmos look for themselves and then keep; the
 * path finding one gets it from `Show`. The fields read from it become spheres, lines or tiles,
 * and a missing object or list just ends the draw.
 */
#include "fishing/table/gizmos/island_gizmos.h"

#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/core/random.h"
#include "platform/render/debug_draw.h"
#include "platform/scene/scene.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr Color kGreen{0, 1, 0, 1}, kYellow{1, 0.92f, 0.016f, 1}, kBlue{0, 0, 1, 1};

// Accepts a null object, so the result of a failed search can be passed straight in and comes back
// as none.
Value HostedOn(const Ref<SceneObject>& object) {
    const auto behaviour = object ? object->GetComponent<HotUpdateBehaviour>() : nullptr;
    return behaviour ? HotUpdateManager::Instance().GetHotBehaviour(behaviour) : Value();
}

// `access` has to fit the field's declaration in the module: public or non-public.
Value FieldOf(const Value& target, const std::string& className, const std::string& fieldName, BindFlags access) {
    return HotUpdateManager::Instance().GetFieldValue(target, className, fieldName, kBindInstance | access, false);
}

// Turns a grid cell into the middle of its diamond. With size (2, 1), cell (0, 0) gives (0, 0.5),
// so its lowest corner is the origin, and cell (3, 1) gives (2 * 2 / 2, 5 * 1 / 2) = (2, 2.5). A
// step in x goes right and up, a step in y left and up.
Vec2 CellCenter(Vec2 cell, Vec2 size) { return Vec2(cell.x - cell.y, cell.x + cell.y + 1) * size / 2.f; }

void DrawTiles(const std::vector<Vec2>& centers, Vec2 size, Color color) {
    const Vec2 half = size / 2.f;
    // The first corner is repeated at the end, so the four sides are the four pairs of neighbours.
    const std::array<Vec2, 5> outline{{{0, half.y}, {half.x, 0}, {0, -half.y}, {-half.x, 0}, {0, half.y}}};
    for (const Vec2& center : centers) {
        for (size_t side = 0; side + 1 < outline.size(); ++side) {
            DebugDraw::Line({center + outline[side], 0}, {center + outline[side + 1], 0}, color);
        }
    }
}

}  // namespace

void IslandGizmos::OnEnable() { DebugDraw::Collecting() += {this, &IslandGizmos::Draw}; }
void IslandGizmos::OnDisable() { DebugDraw::Collecting() -= {this, &IslandGizmos::Draw}; }

Value IslandGizmos::FindHosted(std::string_view className) const {
    Value hosted;
    for (const auto& behaviour : Node()->GetComponents<HotUpdateBehaviour>()) {
        const std::string_view name = behaviour->ClassName;
        // Compares the part after the last dot, so "HotGame.SDFFogRenderer" matches
        // "SDFFogRenderer". Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, which
        // keeps the whole name.
        if (name.substr(name.rfind('.') + 1) == className) {
            hosted = HotUpdateManager::Instance().GetHotBehaviour(behaviour);
        }
    }
    return hosted;
}

void IslandGizmos::DropReferences() {
    target = {};
    Component::DropReferences();
}

void IslandBuilderFogOfWarGizmos::Draw() {
    constexpr char kClass[] = "HotGame.SDFFogRenderer";
    // The draw that finds the target shows nothing; the next one reads it. Until then the search
    // is repeated each time.
    if (target.IsNone()) {
        target = FindHosted("SDFFogRenderer");
        return;
    }
    const Value points = FieldOf(target, kClass, "_revealedPoints", kBindNonPublic);
    if (points.IsNone()) return;

    const auto drawRings = [&](float radius, Color color) {
        for (const Value& point : points.Items()) DebugDraw::Sphere({point.As<Vec2>(), 0}, radius, color);
    };
    drawRings(0.3f, kGreen);
    drawRings(FieldOf(target, kClass, "transitionWidth", kBindPublic).As<float>(), kYellow);
}

void IslandBuilderNavAgentGizmos::OnCreate() {
    color = {Random::Fraction(), Random::Fraction(), Random::Fraction(), 1};
}

void IslandBuilderNavAgentGizmos::Draw() {
    if (target.IsNone()) {
        target = FindHosted("IsometricNavAgent");
        return;
    }
    const Value path = FieldOf(target, "HotGame.IsometricNavAgent", "_currentPath", kBindNonPublic);
    if (path.IsNone()) return;

    // Empty for the first point, so a path of n points gets n - 1 lines, and a single point only
    // its sphere.
    std::optional<Vec3> previous;
    for (const Value& item : path.Items()) {
        const auto point = item.As<Vec3>();
        DebugDraw::Sphere(point, 0.1f, color);
        if (previous) DebugDraw::Line(*previous, point, kGreen);
        previous = point;
    }
}

void IslandBuilderTilemapGizmos::Draw() {
    if (!ShowGizmos) return;
    if (target.IsNone()) {
        // Searched for again on each draw until it is found, so the scene may appear after this
        // component.
        if (const Ref<SceneObject> scene = Scene::Find("slgScene")) target = HostedOn(scene->Find("Controller"));
        if (target.IsNone()) return;
    }

    // Built once outside the loops, because the call below is made for each cell: 60 * 60 = 3600
    // times a draw at the default size.
    const HotUpdateManager::Types twoNumbers(2, &TypeOf<int32_t>());
    const Vec2 size(RegionCellWidth, RegionCellHeight);
    std::vector<Vec2> free, occupied;
    for (int32_t i = 0; i < MapWidth; ++i) {
        for (int32_t j = 0; j < MapHeight; ++j) {
            // Anything other than `true` counts as free.
            const Value isOccupied =
                HotUpdateManager::Instance().InvokeMethod(target, "HotGame.IslandBuilderMapController", "IsOccupied",
                                                          kBindInstance | kBindPublic, false, {i, j}, twoNumbers);
            (isOccupied == Value(true) ? occupied : free).push_back(CellCenter({i, j}, size));
        }
    }
    DrawTiles(free, size, Color::White());
    DrawTiles(occupied, size, kBlue);
}

Vec2 IslandBuilderTilemapPathFindingGizmos::PointOfKey(int32_t key) {
    // The cast to 16 bits restores the sign of the lower half. Key 0x0003FFFF has 3 above and
    // 0xFFFF, or -1, below; with cells of 0.5 by 0.25, cell (3, -1) has its middle at (4 * 0.25, 3
    // * 0.125) = (1, 0.375).
    return CellCenter({key >> 16, static_cast<int16_t>(key)}, {CellWidth, CellHeight});
}

void IslandBuilderTilemapPathFindingGizmos::Show() {
    ShowGizmos = true;
    // Looked up anew on each call, so `Show` has to be called again if the behaviour beside it is
    // replaced.
    target = HostedOn(Node());
}

void IslandBuilderTilemapPathFindingGizmos::Draw() {
    // Does not search for a target, so setting `ShowGizmos` without a call to `Show` draws
    // nothing.
    if (!ShowGizmos || target.IsNone()) return;
    const Value cells = FieldOf(target, "HotGame.IsometricPathfinding", "walkable", kBindPublic);
    if (cells.IsNone()) return;

    std::vector<Vec2> walkable, blocked;
    for (const auto& [key, isWalkable] : cells.Entries()) {
        (isWalkable.As<bool>() ? walkable : blocked).push_back(PointOfKey(key.As<int32_t>()));
    }
    DrawTiles(walkable, {CellWidth, CellHeight}, WalkableColor);
    DrawTiles(blocked, {CellWidth, CellHeight}, BlockedColor);
}

}  // namespace Fish
