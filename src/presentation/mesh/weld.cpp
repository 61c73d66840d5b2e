/*
 * Numbers positions by group, in one pass. Each position looks for groups near it through a hash
 * of grid cells, and starts a new group when none is close. The grid holds just the first member
 * of a group, so a group does not creep along a chain of close points.
 */
#include "presentation/mesh/weld.h"

#include <bit>

#include "platform/core/numbers.h"

namespace MeshFx::Effects {

using namespace Platform;

namespace {

constexpr uint32_t kNone = UINT32_MAX;

/// Finds the groups near a point, by a hashed grid of their first members.
class Groups {
public:
    // A power of two, so that BucketOf can mask, and more than twice the groups there can be: 3
    // positions give 8 buckets.
    explicit Groups(size_t most) : buckets(std::bit_ceil(2 * most + 1), kNone) { groups.reserve(most); }

    uint32_t EarliestNear(Vec3 position) const {
        uint32_t earliest = kNone;
        // The reach is slightly above the weld distance of 1e-5 and far below the cell size, so at
        // most two cells are visited along an axis.
        const Cell low = CellOf(position, -kReach);
        const Cell high = CellOf(position, kReach);
        for (int64_t x = low.x; x <= high.x; ++x) {
            for (int64_t y = low.y; y <= high.y; ++y) {
                for (int64_t z = low.z; z <= high.z; ++z)
                    earliest = std::min(earliest, EarliestIn({x, y, z}, position));
            }
        }
        return earliest;
    }

    uint32_t Start(Vec3 position) {
        uint32_t& newest = buckets[BucketOf(CellOf(position, 0))];
        groups.push_back({position, newest});
        return newest = static_cast<uint32_t>(groups.size() - 1);
    }

private:
    using Cell = glm::vec<3, int64_t>;

    static constexpr double kCellSize = 2.5e-4;
    static constexpr double kReach = 1.1e-5;

    struct Group {
        Vec3 first;
        uint32_t nextInBucket;
    };

    /// Round numbers, where meshes like to have their vertices, lie in the middle of a cell.
    static Cell CellOf(Vec3 position, double shift) {
        // A value of 0.001 gives cell 4, which spans 0.000875 to 0.001125. The clamp keeps huge
        // values within int64_t.
        const auto along = [=](float value) {
            return RoundToInt<int64_t>(Clamp((value + shift) / kCellSize, -1e18, 1e18));
        };
        return {along(position.x), along(position.y), along(position.z)};
    }

    size_t BucketOf(Cell cell) const {
        uint64_t hash = 0;
        for (int axis = 0; axis < 3; ++axis)
            hash = (hash ^ (hash >> 29) ^ static_cast<uint64_t>(cell[axis])) * 0x9e3779b97f4a7c15;
        return (hash >> 32) & (buckets.size() - 1);
    }

    uint32_t EarliestIn(Cell cell, Vec3 position) const {
        uint32_t earliest = kNone;
        for (uint32_t group = buckets[BucketOf(cell)]; group != kNone; group = groups[group].nextInBucket) {
            // The chain runs from newest to oldest, so the last match is the earliest group. Cells
            // may share a bucket, as the distance decides.
            if (SquaredLength(groups[group].first - position) < kWeldDistanceSquared) earliest = group;
        }
        return earliest;
    }

    std::vector<uint32_t> buckets;  ///< The newest group of each; the older ones hang from it.
    std::vector<Group> groups;
};

}  // namespace

std::vector<uint32_t> Weld(std::span<const Vec3> positions) {
    Groups groups(positions.size());
    std::vector<uint32_t> numbers;
    numbers.reserve(positions.size());
    for (const Vec3& position : positions) {
        // Along a line, 0, 0.000008 and 0.000016 get 0, 0 and 1: the third is near the second but
        // too far from the first.
        const uint32_t near = groups.EarliestNear(position);
        numbers.push_back(near != kNone ? near : groups.Start(position));
    }
    return numbers;
}

}  // namespace MeshFx::Effects
