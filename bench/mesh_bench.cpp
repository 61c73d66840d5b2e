/*
 * Times how the cost of building mesh data grows with the sheet: 20,000 vertices against 2,000.
 * Ten times the input may take at most 15 times as long, so quadratic growth, at about 100 times,
 * would miss the goal.
 */
#include "harness.h"
#include "presentation/mesh/mesh_data.h"

namespace {

using namespace Platform;

/// A rolling sheet of separate quads, so that up to four vertices meet at each corner.
Bench::Ratio::Function WeldSheet(int vertices) {
    return [=](benchmark::State& state) {
        MeshData sheet;
        for (int quad = 0; quad < vertices / 4; ++quad) {
            const auto first = static_cast<uint32_t>(sheet.positions.size());
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                // Quad 51 lies in column 1, row 1. Adding the corner before scaling gives touching
                // quads exactly equal coordinates.
                const Vec2 place = (Vec2(quad % 50, quad / 50) + corner) * 0.07f;
                sheet.positions.emplace_back(place.x, std::sin(place.x + place.y), place.y);
            }
            sheet.submeshes[0].insert(sheet.submeshes[0].end(),
                                      {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        const auto mesh = Make<Mesh>(std::move(sheet));
        for (auto _ : state) benchmark::DoNotOptimize(MeshFx::Effects::MeshData(mesh).Vertices.size());
    };
}

const Bench::Ratio kWeld("mesh.weld", 15, WeldSheet(20'000), WeldSheet(2'000));

}  // namespace
