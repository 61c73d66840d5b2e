#pragma once

#include "platform/render/program.h"

namespace Platform {

/// Sets the blending, culling, depth, stencil and colour mask that a pass asks for. A mirrored draw swaps the faces.
void ApplyFixedState(const PassSource& pass, const PropertyLookup& properties, bool isMirrored);

}  // namespace Platform
