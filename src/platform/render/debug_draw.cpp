/*
 * Gathers coloured line segments in one shared mesh and draws them in a single submission.
 * Circles, spheres and boxes are broken down into calls of `Line`, which adds to the mesh only
 * while the service is on. `Render` submits what has gathered and then empties the mesh through
 * `Discard`. Switching the service off does not itself drop lines already gathered.
 */
#include "platform/render/debug_draw.h"

#include "platform/core/lasting.h"
#include "platform/render/gpu.h"
#include "platform/render/rendering.h"

namespace Platform::DebugDraw {
namespace {

constexpr int kRingSegments = 32;

struct State {
    bool isEnabled = false;
    Chain<> collecting;
    Ref<Mesh> lines = Make<Mesh>(MeshData{.topology = Topology::Lines});
    Ref<Material> material;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

void Ring(Vec3 center, Vec3 first, Vec3 second, Color color) {
    const auto point = [&](int step) {
        const float angle = 2 * kPi * static_cast<float>(step) / kRingSegments;
        return center + first * std::cos(angle) + second * std::sin(angle);
    };
    // Step 8 lies at `center + second`, and step 32 comes back to step 0, which closes the ring.
    for (int step = 0; IsEnabled() && step < kRingSegments; ++step) Line(point(step), point(step + 1), color);
}

}  // namespace

void SetEnabled(bool enabled) {
    TheState().isEnabled = enabled;
    Rendering::JoinFrameLoop();
}

bool IsEnabled() { return TheState().isEnabled; }

Chain<>& Collecting() { return TheState().collecting; }

void Line(Vec3 from, Vec3 to, Color color) {
    if (!IsEnabled()) return;
    MeshData& data = TheState().lines->Edit();
    for (Vec3 end : {from, to}) {
        // The index is the count before the position is added, so this line must come first: with
        // 4 positions stored, a line adds the indices 4 and 5.
        data.submeshes[0].push_back(static_cast<uint32_t>(data.positions.size()));
        data.positions.push_back(end);
        data.colors.push_back(color);
    }
}

void Circle(Vec3 center, float radius, Color color) { Ring(center, kRight * radius, kUp * radius, color); }

void Sphere(Vec3 center, float radius, Color color) {
    Circle(center, radius, color);
    Ring(center, kRight * radius, kForward * radius, color);
    Ring(center, kUp * radius, kForward * radius, color);
}

void Box(Vec3 center, Vec3 size, Color color, const Mat4& localToWorld) {
    // A corner's number has a bit for each axis, and an edge joins two corners that differ in one.
    const auto corner = [&](int bits) {
        return MapPoint(localToWorld, center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size);
    };
    for (int bits = 0; IsEnabled() && bits < 8; ++bits) {
        for (int axis : {1, 2, 4}) {
            // Only the end whose bit is clear draws an edge, so 12 lines come out instead of 24:
            // corner 0 draws to 1, 2 and 4, corner 7 draws none.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

void Render() {
    State& state = TheState();
    if (state.lines->VertexCount() == 0) return;
    if (!state.material) {
        // The depth test is changed on a copy, so that other users of the built-in material keep
        // theirs.
        state.material = Material::Builtin(BuiltinShader::kUi)->Copy();
        state.material->SetInt("_DepthTest", static_cast<int>(Comparison::Off));
    }
    Gpu::Submit({state.lines, 0, state.material}, Mat4(1));
    Discard();
}

void Discard() { TheState().lines->Edit().Clear(); }

}  // namespace Platform::DebugDraw
