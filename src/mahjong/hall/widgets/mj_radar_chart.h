#pragma once

#include <vector>

#include "mahjong/vocabulary.h"
#include "platform/ui/graphic.h"

namespace Halmora {

/// A filled polygon with a border, whose corners lie on evenly spread axes: the first points up, the rest follow
/// clockwise. A value of 1 puts its corner at the full radius.
class MJRadarChart : public Platform::Graphic {
public:
    void SetValues(const std::vector<float>& newValues) { SetValuesArray(newValues); }
    /// Takes the values as they are, as far as there are axes.
    void SetValuesArray(const std::vector<float>& newValues);
    /// Clamps the value to 0..1, and ignores an index without an axis.
    void SetValueAt(int32_t index, float value);
    void SetMaxRadius(float radius);
    void SetBorderWidth(float width);
    void SetFillColor(Platform::Color value);
    void SetBorderColor(Platform::Color value);

    void OnEnable() override;
    void OnUpdate() override;

    int32_t vertexCount = 6;
    float maxRadius = 0.8f;  ///< A fraction of half the shorter side.
    std::vector<float> values = std::vector<float>(6);
    Platform::Color fillColor{0.2f, 0.8f, 1, 1};
    Platform::Color borderColor{1, 1, 1, 1};
    float borderWidth = 3;
    float animationDuration = 0.5f;
    bool animateOnUpdate = false;

protected:
    void PopulateMesh(Platform::MeshBuilder& mesh) override;

private:
    size_t AxisCount() const { return static_cast<size_t>(std::max(vertexCount, 0)); }
    void FitArrays();
    /// The displayed values, or the target of an easing that starts now.
    std::vector<float>& ValuesToChange();
    /// Measured from the centre.
    std::vector<Platform::Vec2> Corners(const Platform::Rect& area) const;
    void AddBorder(Platform::MeshBuilder& mesh, Platform::Vec2 centre,
                   const std::vector<Platform::Vec2>& corners) const;

    std::vector<float> displayed;
    std::vector<float> target;  ///< Empty unless a change is being eased in.
    float progress = 0;
};

/// What the scripts call to set a chart's values.
class MJRadarChartHandler : public Platform::Component {
public:
    void OnCreate() override;

    void SetValueAt(int32_t index, float value);
    void SetValues(float a, float b, float c, float d, float e, float f);

    Ref<MJRadarChart> chart;  ///< When the template leaves it empty, the one on this object.
};

}  // namespace Halmora
