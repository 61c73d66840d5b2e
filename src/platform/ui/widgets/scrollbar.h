#pragma once

#include "platform/ui/widgets/track.h"

namespace Platform {

/// Its value runs from 0 to 1.
class Scrollbar : public Track {
public:
    /// The share of the track that the handle covers.
    float Size() const { return size; }
    void SetSize(float share);

protected:
    float Constrain(float wanted) const override;
    void ShowValue() override;
    void DragTo(float place) override;

private:
    friend void DescribeWidgets();

    float size = 0.2f;
};

}  // namespace Platform
