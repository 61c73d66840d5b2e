#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/line_renderer.h"
#include "presentation/render/vocabulary.h"

namespace Halmora {

enum class ShakeType { Random, Sin };

/// Makes the line renderer beside it a rope that hangs from the object and trails after it. Its curves run from 0 at
/// the first point to 1 at the last.
class LineRendererExtension : public Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

    int NumberOfPoints = 20;    ///< Read when it is enabled.
    bool UseWorldSpace = true;  ///< Otherwise `LengthInDirection` turns with the object.
    Vec3 LengthInDirection{0};  ///< From the first point to the last, at rest.
    float LineFollowSpeed = 10;
    Platform::AnimationCurve LineFollowSpeedCurve{{{0, 1}, {1, 1}}, Platform::Interpolation::Smooth};
    float LineConstraint = 5;  ///< How many times its length at rest a segment may be.
    bool UseShaking = false;
    ShakeType ShakingType = ShakeType::Sin;
    float ShakingSpeed = 0;
    Vec3 ShakingSinDirection{0};
    Vec3 ShakingRandomRange{0};
    Platform::AnimationCurve ShakingAmplitudeCurve{{{0, 0}, {1, 1}}, Platform::Interpolation::Smooth};

private:
    float Segments() const;
    Vec3 RestStep() const;
    void LimitStretch(float longest);
    void Follow(size_t point, Vec3 step);
    Vec3 SineOffset(size_t point);
    Vec3 RandomOffset(size_t point) const;
    Vec3 AlongLine(size_t point, Vec3 shake) const;

    Ref<Platform::LineRenderer> _lineRenderer;
    std::vector<Vec3> _linePositions;
};

}  // namespace Halmora
