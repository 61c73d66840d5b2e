/*
 * Mixes the colour of a vertex by laying a part's coats over its base colour in their order, so a
 * later coat covers an earlier one. Coverage multiplies soft masks for the range, the bars and the
 * cells into one share.
 */
#include "sculpt/paint.h"

using namespace Platform;

namespace Sculpt {
namespace {

/// Rises from 0 to 1 as the value passes 0.
float Above(float value, float blur) { return glm::smoothstep(-blur, blur, value); }

float Within(float value, Vec2 range, float blur) {
    return Above(value - range.x, blur) * Above(range.y - value, blur);
}

/// A point in each cell of the unit lattice, the same on every machine.
Vec3 SeedOf(glm::ivec3 cell) {
    // Unsigned arithmetic wraps around by definition, which keeps the result the same everywhere.
    uint32_t bits = glm::uint(cell.x) * 73856093u ^ glm::uint(cell.y) * 19349663u ^ glm::uint(cell.z) * 83492791u;
    Vec3 seed(cell);
    for (int axis = 0; axis < 3; ++axis) {
        bits = bits * 1664525u + 1013904223u;
        // Seeds stay between 0.3 and 0.7 of their cell, so they do not crowd together.
        seed[axis] += 0.3f + 0.4f * static_cast<float>(bits >> 16) / 65536;
    }
    return seed;
}

/// The distances to the nearest seed and to the next nearest.
Vec2 SeedDistances(Vec3 point) {
    Vec2 nearest(INFINITY);
    for (int neighbour = 0; neighbour < 27; ++neighbour) {
        const glm::ivec3 offset(neighbour % 3 - 1, neighbour / 3 % 3 - 1, neighbour / 9 - 1);
        const float distance = glm::distance(point, SeedOf(glm::ivec3(glm::floor(point)) + offset));
        // The clamp moves the old nearest into second place when it is beaten: from 2 and 5, a
        // distance of 1 gives 1 and 2, and a distance of 3 gives 2 and 3.
        nearest = {std::min(nearest.x, distance), Clamp(distance, nearest.x, nearest.y)};
    }
    return nearest;
}

float Coverage(const Coat& coat, Vec2 place, Vec3 point) {
    const float along = place.x - coat.bend * (1 - place.y * place.y);
    // The colour's alpha counts here as strength, which is why Paint mixes in the colour with an
    // alpha of 1.
    float coverage = coat.color.a * Within(along, coat.along, coat.blur.x) * Within(place.y, coat.up, coat.blur.y);
    if (coat.bars > 0) coverage *= Above(std::cos(2 * kPi * along * static_cast<float>(coat.bars)) - 0.2f, 0.5f);
    if (coat.cells > 0) {
        // Dropping the sign of z gives both flanks the same pattern.
        const Vec2 distances = SeedDistances(Vec3(point.x, point.y, std::abs(point.z)) / coat.cells);
        // A positive spot is the radius of dots around the seeds. Otherwise its size is the width
        // of lines between cells, where the two distances are nearly equal.
        coverage *= Above(coat.spot > 0 ? coat.spot - distances.x : -coat.spot - (distances.y - distances.x), 0.08f);
    }
    return coverage;
}

}  // namespace

Color Paint(const Part& part, Vec2 place, Vec3 point) {
    Color color = part.color;
    for (const Coat& coat : part.coats) color = Lerp(color, coat.color.WithAlpha(1), Coverage(coat, place, point));
    return color;
}

}  // namespace Sculpt
