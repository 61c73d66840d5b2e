/*
 * Pairs the island gizmos and their adjustable members with the names they are known by. The names
 * are separate strings, so renaming a C++ member does not change them.
 */
#include "fishing/table/gizmos/island_gizmos.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribeIslandGizmos() {
    Describe<IslandBuilderFogOfWarGizmos, Component>("IslandBuilderFogOfWarGizmos");
    Describe<IslandBuilderNavAgentGizmos, Component>("IslandBuilderNavAgentGizmos");
    Describe<IslandBuilderTilemapGizmos, Component>("IslandBuilderTilemapGizmos")
        .Field("ShowGizmos", &IslandBuilderTilemapGizmos::ShowGizmos)
        .Field("MapWidth", &IslandBuilderTilemapGizmos::MapWidth)
        .Field("MapHeight", &IslandBuilderTilemapGizmos::MapHeight)
        .Field("RegionCellWidth", &IslandBuilderTilemapGizmos::RegionCellWidth)
        .Field("RegionCellHeight", &IslandBuilderTilemapGizmos::RegionCellHeight);
    // The cell sizes are absent because they are static constants here, while the tilemap gizmo
    // above holds its own in each instance.
    Describe<IslandBuilderTilemapPathFindingGizmos, Component>("IslandBuilderTilemapPathFindingGizmos")
        .Field("ShowGizmos", &IslandBuilderTilemapPathFindingGizmos::ShowGizmos)
        .Field("WalkableColor", &IslandBuilderTilemapPathFindingGizmos::WalkableColor)
        .Field("BlockedColor", &IslandBuilderTilemapPathFindingGizmos::BlockedColor)
        .Method("Show", &IslandBuilderTilemapPathFindingGizmos::Show);
}

// Constructed during static initialization, whose order across source files is not fixed, so the
// function must not rely on another file's constants.
const Bindings kBindings(DescribeIslandGizmos);

}  // namespace
}  // namespace Fish
