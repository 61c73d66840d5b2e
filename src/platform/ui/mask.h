#pragma once

#include "platform/ui/canvas_modifier.h"

namespace Platform {

/// Shows the graphics below only where the graphic on its own object has ink; without that graphic it does nothing.
/// The pointer reaches them inside its rectangle. It works through the stencil buffer, and costs two more draws.
class Mask : public CanvasModifier {
public:
    bool ShowsGraphic() const { return showGraphic; }
    void SetShowGraphic(bool value) { Change(showGraphic, value); }

private:
    friend void DescribeCanvases();

    bool showGraphic = true;
};

/// Cuts the graphics below to its rectangle, which it takes to be upright. Those wholly outside are not drawn at all.
class RectMask : public CanvasModifier {};

}  // namespace Platform
