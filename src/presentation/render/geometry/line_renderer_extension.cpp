/*
 * Simulates a rope of points and copies it to the line renderer in each update. An update pins the
 * first point to the object, shortens overlong segments, then moves the other points in order
 * towards their place at rest relative to the point before. The order matters: a point follows a
 * predecessor that has already moved in this frame.
 */
#include "presentation/render/geometry/line_renderer_extension.h"

#include "platform/core/clock.h"
#include "platform/core/random.h"

using namespace Platform;

namespace Halmora {

void LineRendererExtension::OnEnable() {
    _lineRenderer = GetComponent<LineRenderer>();
    // At least one point, as OnUpdate uses front().
    _linePositions.assign(std::max(NumberOfPoints, 1), Node()->Position());
    for (size_t k = 1; k < _linePositions.size(); ++k) _linePositions[k] += RestStep() * static_cast<float>(k);
    _lineRenderer->points = _linePositions;
}

void LineRendererExtension::OnUpdate() {
    if (!_lineRenderer) return;
    _linePositions.front() = Node()->Position();
    const Vec3 step = RestStep();
    LimitStretch(LineConstraint * glm::length(step));
    for (size_t k = 1; k < _linePositions.size(); ++k) Follow(k, step);
    _lineRenderer->points = _linePositions;
}

// 20 points make 19 segments. A single point counts as 1, so that RestStep does not divide by
// zero.
float LineRendererExtension::Segments() const { return std::max(static_cast<float>(_linePositions.size()) - 1, 1.f); }

Vec3 LineRendererExtension::RestStep() const {
    const Vec3 step = LengthInDirection / Segments();
    return UseWorldSpace ? step : Node()->Rotation() * step;
}

void LineRendererExtension::LimitStretch(float longest) {
    for (size_t k = 1; k < _linePositions.size(); ++k) {
        const Vec3 segment = _linePositions[k] - _linePositions[k - 1];
        const float length = glm::length(segment);
        // With a longest of 5, a segment of 8 is scaled by 0.625. The next segment is then
        // measured from the corrected point, so the correction passes down the rope.
        if (length > longest && length > 0) _linePositions[k] = _linePositions[k - 1] + segment * (longest / length);
    }
}

void LineRendererExtension::Follow(size_t point, Vec3 step) {
    const float speed = LineFollowSpeedCurve.Evaluate(static_cast<float>(point) / Segments()) * LineFollowSpeed;
    const bool waves = UseShaking && ShakingType == ShakeType::Sin;
    const Vec3 goal = _linePositions[point - 1] + step + (waves ? SineOffset(point) : Vec3(0));
    // With a curve value of 1, a speed of 10 and a frame of 0.02 s cover a fifth of the gap. The
    // sine is part of the goal and gets smoothed; the random offset is added afterwards in full.
    _linePositions[point] = Lerp(_linePositions[point], goal, speed * Clock::DeltaTime());
    if (UseShaking && !waves) _linePositions[point] += RandomOffset(point);
}

Vec3 LineRendererExtension::SineOffset(size_t point) {
    if (ShakingSpeed == 0) ShakingSpeed = 0.001f;
    // Neighbouring points are one radian apart, so the wave travels along the rope.
    const float phase = static_cast<float>(Clock::Time()) * ShakingSpeed + static_cast<float>(point);
    return AlongLine(point, std::sin(phase) * ShakingSinDirection);
}

Vec3 LineRendererExtension::RandomOffset(size_t point) const {
    const auto jitter = [] { return Random::Range(-1.f, 1.f); };
    return AlongLine(point, ShakingRandomRange * Vec3{jitter(), jitter(), jitter()});
}

Vec3 LineRendererExtension::AlongLine(size_t point, Vec3 shake) const {
    const float amplitude = ShakingAmplitudeCurve.Evaluate(static_cast<float>(point) / Segments());
    return amplitude * (FromToRotation(kForward, LengthInDirection - _linePositions.front()) * shake);
}

}  // namespace Halmora
