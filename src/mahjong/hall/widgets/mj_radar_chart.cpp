/*
 * Turns one value per axis into a fan of triangles with an optional border. New values go to
 * `values` and then to `displayed`, or to `target` when animating; `OnUpdate` moves `displayed`
 * toward `target`, and the mesh is built from `displayed` alone. `vertexCount` is public and may
 * change between calls, so `FitArrays` has to run before an array is indexed by axis.
 */
#include "mahjong/hall/widgets/mj_radar_chart.h"

#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;

void MJRadarChart::SetValuesArray(const std::vector<float>& newValues) {
    if (newValues.empty()) return;
    FitArrays();
    // Copies the shorter of the two lengths: with 6 axes and 4 new values, the last two axes keep
    // theirs.
    std::copy_n(newValues.begin(), std::min(newValues.size(), values.size()), values.begin());
    ValuesToChange() = values;
}

void MJRadarChart::SetValueAt(int32_t index, float value) {
    if (index < 0 || index >= vertexCount) return;
    // When animating, this also fills an empty `target` from `values`, so the other axes have a
    // goal too.
    FitArrays();
    ValuesToChange()[index] = values[index] = Clamp01(value);
}

void MJRadarChart::SetMaxRadius(float radius) { Change(maxRadius, Clamp(radius, 0.1f, 1)); }

void MJRadarChart::SetBorderWidth(float width) { Change(borderWidth, Clamp(width, 0, 20)); }

void MJRadarChart::SetFillColor(Color value) { Change(fillColor, value); }

void MJRadarChart::SetBorderColor(Color value) { Change(borderColor, value); }

void MJRadarChart::OnEnable() {
    Graphic::OnEnable();
    if (values.size() != AxisCount()) values.assign(AxisCount(), 0);
    FitArrays();
}

void MJRadarChart::OnUpdate() {
    constexpr float kLeastStep = 0.001f;
    if (!animateOnUpdate || target.empty()) return;

    FitArrays();
    // Each step starts from what is displayed, not from where the easing began, so it is faster
    // than linear: from 0 to 1 with progress 0.2, 0.4 and 0.6, the value shown is 0.2, 0.52 and
    // 0.808.
    progress += Clock::DeltaTime() / animationDuration;
    std::vector<float> next = target;
    if (progress < 1) {
        for (size_t axis = 0; axis < next.size(); ++axis) {
            const float eased = Lerp(displayed[axis], target[axis], progress);
            next[axis] = std::abs(eased - displayed[axis]) > kLeastStep ? eased : displayed[axis];
        }
    } else {
        // `next` is still a plain copy of `target` here, so the last step lands exactly, including
        // on axes whose small steps were skipped.
        target.clear();
    }
    Change(displayed, next);
}

// `values` is resized first because the other two are copied from it. Added axes start at 0, and a
// `displayed` of the wrong size jumps to the values without easing.
void MJRadarChart::FitArrays() {
    values.resize(AxisCount());
    if (displayed.size() != values.size()) displayed = values;
    if (animateOnUpdate && target.size() != values.size()) target = values;
}

std::vector<float>& MJRadarChart::ValuesToChange() {
    SetVerticesDirty();
    if (!animateOnUpdate) return displayed;
    // A change during an easing gets the whole duration again, from the shape shown at that
    // moment.
    progress = 0;
    return target;
}

void MJRadarChart::PopulateMesh(MeshBuilder& mesh) {
    const Rect area = GetRectTransform()->GetRect();
    // `Corners` divides by the height, and fewer than three corners enclose no area.
    if (vertexCount <= 2 || area.height == 0) return;
    FitArrays();

    const Vec2 centre = PointIn(area, Vec2(0.5f));
    const std::vector<Vec2> corners = Corners(area);
    mesh.AddVertex(centre, fillColor);
    for (const Vec2& corner : corners) mesh.AddVertex(centre + corner, fillColor);
    // Vertex 0 is the centre. The remainder closes the fan: with 6 axes the last triangle is 0, 6,
    // 1.
    for (int32_t axis = 0; axis < vertexCount; ++axis) mesh.AddTriangle(0, 1 + axis, 1 + (axis + 1) % vertexCount);
    if (borderWidth > 0.1f && borderColor.a > 0.01f) AddBorder(mesh, centre, corners);
}

std::vector<Vec2> MJRadarChart::Corners(const Rect& area) const {
    // An area of 200 by 100 with `maxRadius` 0.8 gives a radius of 40.
    const float radius = std::min(area.width, area.height) * maxRadius * 0.5f;
    std::vector<Vec2> corners;
    for (int32_t axis = 0; axis < vertexCount; ++axis) {
        // Of 6 axes, the first is at 90 degrees and the second at 30.
        const float angle = (90 - static_cast<float>(axis) * 360 / static_cast<float>(vertexCount)) * kDegToRad;
        const Vec2 direction = Normalized(Vec2(std::cos(angle), area.width / area.height * std::sin(angle)));
        corners.push_back(direction * radius * displayed[axis]);
    }
    return corners;
}

void MJRadarChart::AddBorder(MeshBuilder& mesh, Vec2 centre, const std::vector<Vec2>& corners) const {
    // Each ring repeats its first vertex at its end.
    const int inner = mesh.VertexCount();
    // For 6 axes the fill takes vertices 0 to 6, so the inner ring starts at 7 and the outer one
    // at 14.
    const int outer = inner + vertexCount + 1;
    for (const float offset : {0.f, borderWidth}) {
        for (int32_t i = 0; i <= vertexCount; ++i) {
            const Vec2 corner = corners[i % vertexCount];
            mesh.AddVertex(centre + corner + Normalized(corner) * offset, borderColor);
        }
    }
    for (int32_t i = 0; i < vertexCount; ++i) {
        mesh.AddTriangle(inner + i, inner + i + 1, outer + i + 1);
        mesh.AddTriangle(outer + i + 1, outer + i, inner + i);
    }
}

void MJRadarChartHandler::OnCreate() {
    if (!chart) chart = GetComponent<MJRadarChart>();
}

void MJRadarChartHandler::SetValueAt(int32_t index, float value) {
    if (chart) chart->SetValueAt(index, value);
}

void MJRadarChartHandler::SetValues(float a, float b, float c, float d, float e, float f) {
    if (chart) chart->SetValuesArray({a, b, c, d, e, f});
}

}  // namespace Halmora
