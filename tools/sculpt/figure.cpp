/*
 * Turns a recipe into one mesh with its bones and weights. The constructor lays down the spine
 * first, because weights and fins refer to its bones by index, and then adds the bodies and fins,
 * with a mirrored copy of each paired one. Bodies, eyes, spikes and fins all end in AddSurface,
 * which samples a function over the unit square into a grid of vertices, paints and weights them,
 * and has AddOutline span the same vertices more coarsely. The parts append to shared arrays, so
 * the indices of a part start from the number of vertices already there.
 */
#include "sculpt/figure.h"

#include <functional>

#include "sculpt/paint.h"

using namespace Platform;

namespace Sculpt {

/// A sheet over the unit square, in its part's space.
struct Figure::Surface {
    // The functions that AddBody and AddFin put here refer to their local variables, so a Surface
    // must not outlive the call it is made for.
    std::function<Vec3(Vec2)> point;
    std::function<Vec2(Vec2)> place;  ///< For the paint.
    Vec3 outside;                     ///< Roughly where its middle faces.
    int bone = -1;                    ///< Takes over from the spine as the second coordinate grows.
};

namespace {

/// Of one bone behind the one before it, in strokes.
constexpr float kWaveLag = 0.13f;

// Multiplied from the left, it mirrors a part after its placement. This also reverses the winding
// of its triangles, which AddSurface detects and undoes.
const Mat4 kOtherFlank = Compose({}, {}, {1, 1, -1});

/// A quarter of a circle, from 0 at the very end to 1 at the cap's depth.
float Rounding(float fromEnd, float cap) { return std::sqrt(1 - std::pow(1 - Clamp01(fromEnd / cap), 2.f)); }

/// `angle` is 0 on the -z flank and a right angle on the back, in radians.
Vec3 PointOn(const Body& body, float along, float angle) {
    // Height and width are full extents, hence the half. With a cap of 0.2, a point 0.1 from that
    // end has sqrt(1 - 0.5 * 0.5) = 0.87 of the full girth; at the very end the ring shrinks to a
    // point.
    const float girth = Rounding(along, body.caps.x) * Rounding(1 - along, body.caps.y) / 2;
    const float up = std::sin(angle) * (std::sin(angle) < 0 ? body.belly : 1);
    return body.size * Vec3(0.5f - along, body.rise.Evaluate(along) + girth * body.height.Evaluate(along, 1) * up,
                            -girth * body.width.Evaluate(along, 1) * std::cos(angle));
}

/// Puts a small body on the skin of a larger one, with its nose outwards.
Mat4 OnSkin(const Body& body, float along, float angle) {
    constexpr float kStep = 0.01f;
    const Vec3 point = PointOn(body, along, angle);
    // The order of the factors makes the normal point outwards: on the -z flank the first step
    // goes towards -x and the second upwards, and their product points to -z.
    const Vec3 normal =
        glm::cross(PointOn(body, along + kStep, angle) - point, PointOn(body, along, angle + kStep) - point);
    return Compose(point, FromToRotation(kRight, glm::normalize(normal)), Vec3(1));
}

/// Rings lie closer together towards the ends, where a body bends most.
float RingAt(float share) { return Lerp(share, (1 - std::cos(share * kPi)) / 2, 0.6f); }

/// The lines of a grid that the outline keeps: every other one, the last, and those at the quarters, where a body's
/// belly, flanks and back lie, so that its edge seen from any side stays where it is.
std::vector<int> OutlineLines(int count) {
    // For a count of 12 this keeps 0, 2, 3, 4, 6, 8, 9, 10 and 12, where 3 and 9 are there as
    // quarters.
    std::vector<int> kept;
    for (int line = 0; line <= count; ++line) {
        if (line % 2 == 0 || line == count || line * 4 % count == 0) kept.push_back(line);
    }
    return kept;
}

}  // namespace

Figure::Figure(const Recipe& recipe) : spine(recipe.spine) {
    mesh.submeshes.resize(2);
    if (spine) AddSpine();
    for (const Body& body : recipe.bodies) {
        AddBody(body, body.placement);
        if (body.isPaired) AddBody(body, kOtherFlank * body.placement);
    }
    for (const Fin& fin : recipe.fins) {
        AddFin(fin, fin.placement, 1);
        if (fin.isPaired) AddFin(fin, kOtherFlank * fin.placement, -1);
    }
}

void Figure::AddSpine() {
    for (int index = 0; index < spine->bones; ++index) {
        // The division needs at least two bones, which the recipe's reader insists on. Of five
        // bones, the middle one has a share of 0.5, swings by 0.625 of the sway and lags by 0.26
        // strokes, so the bend grows as it travels along the spine.
        const float share = static_cast<float>(index) / static_cast<float>(spine->bones - 1);
        bones.push_back({.name = fmt::format("spine{}", index),
                         .parent = index - 1,
                         .position = {Lerp(spine->span.x, spine->span.y, share), 0, 0},
                         .swing = {0, spine->sway * Lerp(0.25f, 1.f, share), 0},
                         .lag = static_cast<float>(index) * kWaveLag});
    }
}

BoneWeights Figure::SpineWeights(float x) const {
    if (!spine) return {};
    const auto last = static_cast<float>(spine->bones - 1);
    // A bone shares its joint equally with the one before it.
    const float place = Clamp((x - spine->span.x) / (spine->span.y - spine->span.x) * last - 0.5f, 0, last);
    // Past the far end the place reaches the last bone itself. Stopping one short keeps the second
    // index within the spine, and the whole weight then goes to that second bone. On a span from 0
    // to 4 with five bones, x = 2 gives the place 1.5, so bones 1 and 2 get half each.
    const float first = std::min(std::floor(place), last - 1);
    return {{static_cast<uint16_t>(first), static_cast<uint16_t>(first + 1)},
            {1 - (place - first), place - first, 0, 0}};
}

void Figure::AddBody(const Body& body, const Mat4& placement) {
    // Goes once around from the belly: 0 is below, 0.25 the -z flank, 0.5 the back, 0.75 the other
    // flank, and 1 is below again. The seam thus lies under the belly, and the middle of the sheet
    // faces up, as `outside` says.
    const auto angleAt = [](Vec2 at) { return (2 * at.y - 0.5f) * kPi; };
    // The paint gets the sine of the angle as its height, from -1 at the belly to 1 at the back,
    // so both flanks are painted alike.
    AddSurface(body, placement,
               {.point = [&](Vec2 at) { return PointOn(body, RingAt(at.x), angleAt(at)); },
                .place = [&](Vec2 at) { return Vec2(RingAt(at.x), std::sin(angleAt(at))); },
                .outside = kUp});
    // Eyes and spikes are bodies too and come back through this method, so they must have no eyes
    // or spikes of their own.
    if (body.eyes) AddEyes(body, placement);
    AddSpikes(body, placement);
}

void Figure::AddEyes(const Body& body, const Mat4& placement) {
    const Eyes& eyes = *body.eyes;
    Body ball, glint;
    ball.size = Vec3(0.6f, 1, 1) * eyes.size;
    ball.grid = {14, 12};
    // The nose of the ball looks outwards, so a range along it is a disc around the middle of the
    // eye. The second coat covers the first up to 0.1 and leaves a ring of iris out to 0.18.
    ball.coats = {{.color = eyes.iris, .along = {-1, 0.18f}}, {.color = {0.03f, 0.03f, 0.08f}, .along = {-1, 0.1f}}};
    glint.size = Vec3(eyes.size * 0.2f);
    glint.grid = {4, 6};

    // The place gives a height on the body, from -1 to 1, and the arcsine turns it into an angle:
    // 0.5 becomes 30 degrees. Beyond that range it would have no value, hence the clamp.
    const Mat4 socket = OnSkin(body, eyes.place.x, std::asin(Clamp(eyes.place.y, -1, 1)));
    const Mat4 sparkle =
        Compose(MapPoint(socket, kRight * eyes.size * 0.2f) + Vec3(0.04f, 0.12f, 0) * eyes.size, {}, Vec3(1));
    // The mirror stands between the placement and the socket, so the second eye lies on the other
    // flank of this body, wherever the body itself is placed.
    for (const Mat4& flank : {Mat4(1), kOtherFlank}) {
        AddBody(ball, placement * flank * socket);
        AddBody(glint, placement * flank * sparkle);
    }
}

void Figure::AddSpikes(const Body& body, const Mat4& placement) {
    const Spikes& spikes = body.spikes;
    Body spike;
    // A body is centred on its placement, so half of this length is sunk into the skin and the
    // other half stands out.
    spike.size = Vec3(2, 1.1f, 1.1f) * spikes.length;
    spike.height = spike.width = {{{0, 0}, {1, 1}}};
    spike.caps = Vec2(0.01f);
    spike.grid = {3, 5};
    spike.color = spikes.color;
    // The golden angle spreads any number evenly.
    const float turn = kPi * (3 - std::sqrt(5.f));
    for (float index = 0; index < static_cast<float>(spikes.count); ++index) {
        // Four spikes along 0 to 1 stand at 0, 0.25, 0.5 and 0.75; the end of the range is not
        // reached.
        const float along = Lerp(spikes.along.x, spikes.along.y, index / static_cast<float>(spikes.count));
        AddBody(spike, placement * OnSkin(body, along, index * turn));
    }
}

void Figure::AddFin(const Fin& fin, const Mat4& placement, float side) {
    int bone = -1;
    if (spine && fin.flap != Vec3(0)) {
        const Vec3 hinge = MapPoint(placement, Vec3((fin.root[0] + fin.root[1]) / 2.f, 0));
        // The fin hangs from the first of the two spine bones that hold its hinge. That bone has a
        // lower index than the new one, which keeps parents first.
        const int parent = SpineWeights(hinge.x).bones[0];
        bone = static_cast<int>(bones.size());
        // Mirroring across z reverses turns about x and y but not those about z, so the two fins
        // of a pair beat as mirror images.
        bones.push_back({fmt::format("fin{}", bone - spine->bones), parent, hinge, fin.flap * Vec3(side, side, 1),
                         bones[parent].lag + 0.25f});
    }

    std::vector<Keyframe<Vec4>> edge;
    for (Vec2 point : fin.edge) edge.push_back({static_cast<float>(edge.size()), Vec4(point, 0, 0)});
    // A point beyond each end keeps the outline from coming to rest there.
    edge.insert(edge.begin(), {-1, 2.f * edge[0].value - edge[1].value});
    // Each added point continues the step between the two outermost ones: after values of 1 and 3
    // comes 2 * 3 - 1 = 5.
    edge.push_back({edge.back().time + 1, 2.f * edge.back().value - edge[edge.size() - 2].value});
    for (float face : {-1.f, 1.f}) {
        const auto point = [&](Vec2 at) {
            const Vec2 tip = SampleKeys(edge, at.x * static_cast<float>(fin.edge.size() - 1), Interpolation::Smooth);
            // The faces are a full thickness apart at the middle of the root and meet at the tip
            // and at both ends, which closes the fin.
            const float fullness = (1 - at.y * at.y) * std::sin(at.x * kPi);
            return Vec3(Lerp(Lerp(fin.root[0], fin.root[1], at.x), tip, at.y), face * fin.thickness / 2 * fullness);
        };
        AddSurface(fin, placement, {point, std::identity(), kForward * face, bone});
    }
}

void Figure::AddSurface(const Part& part, const Mat4& placement, const Surface& surface) {
    const auto pointAt = [&](Vec2 at) { return MapPoint(placement, surface.point(at)); };
    const auto normalAt = [&](Vec2 at) {
        constexpr float kStep = 0.002f;
        // At the ends of a body a whole ring falls together into one point, and steps around it
        // would have no length. Sampling a little inside gives a usable normal there and keeps
        // both steps within the square.
        at = glm::clamp(at, 2 * kStep, 1 - 2 * kStep);
        const Vec3 normal = glm::cross(pointAt(at + Vec2(kStep, 0)) - pointAt(at - Vec2(kStep, 0)),
                                       pointAt(at + Vec2(0, kStep)) - pointAt(at - Vec2(0, kStep)));
        return glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
    };
    // Whether the cross product points outwards depends on the surface's coordinates and on a
    // mirrored placement. One comparison in the middle settles the sign for all the normals and
    // the winding of all the triangles.
    const float facing = Sign(glm::dot(normalAt(Vec2(0.5f)), MapVector(placement, surface.outside)));

    // Vertices are stored column by column: with 16 rows of cells the stride is 17, and column 2,
    // row 3 is vertex 37 after the base.
    const auto stride = static_cast<uint32_t>(part.grid.y + 1);
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (int column = 0; column <= part.grid.x; ++column) {
        for (int row = 0; row <= part.grid.y; ++row) {
            const Vec2 at = Vec2(column, row) / Vec2(part.grid);
            const auto index = static_cast<uint32_t>(mesh.positions.size());
            const Vec3 point = mesh.positions.emplace_back(pointAt(at));
            mesh.normals.push_back(normalAt(at) * facing);
            mesh.colors.push_back(Paint(part, surface.place(at), point));
            mesh.uv.push_back(at);

            BoneWeights& follows = weights.emplace_back(SpineWeights(point.x));
            // The spine uses the first two slots, so the third is free for the fin's bone. It has
            // no weight at the root, where the fin must stay on the body, and half of it a quarter
            // of the way out.
            if (surface.bone >= 0) {
                follows.bones[2] = static_cast<uint16_t>(surface.bone);
                follows.weights = Lerp(follows.weights, Vec4(0, 0, 1, 0), 2 * at.y);
            }

            // The last column and row have vertices but no cell beyond them.
            if (column == part.grid.x || row == part.grid.y) continue;
            const uint32_t right = facing > 0 ? stride : 1, left = facing > 0 ? 1 : stride;
            for (uint32_t corner : {0u, right, stride + 1, stride + 1, left, 0u})
                mesh.submeshes[0].push_back(index + corner);
        }
    }
    AddOutline(part.grid, base, facing > 0);
}

void Figure::AddOutline(glm::ivec2 grid, uint32_t base, bool isFacing) {
    // The stride is that of the full grid, since lines are skipped here but their vertices still
    // exist.
    const auto stride = static_cast<uint32_t>(grid.y + 1);
    const std::vector<int> columns = OutlineLines(grid.x), rows = OutlineLines(grid.y);
    const auto vertex = [&](int column, int row) { return base + static_cast<uint32_t>(column) * stride + row; };
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
        for (size_t row = 0; row + 1 < rows.size(); ++row) {
            const uint32_t first = vertex(columns[column], rows[row]);
            const uint32_t along = vertex(columns[column + 1], rows[row]);
            const uint32_t across = vertex(columns[column], rows[row + 1]);
            const uint32_t opposite = vertex(columns[column + 1], rows[row + 1]);
            const uint32_t right = isFacing ? along : across, left = isFacing ? across : along;
            for (uint32_t corner : {first, right, opposite, opposite, left, first}) mesh.submeshes[1].push_back(corner);
        }
    }
}

}  // namespace Sculpt
