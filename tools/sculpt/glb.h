#pragma once

#include "platform/core/bytes.h"
#include "sculpt/motion.h"

namespace Sculpt {

/// A binary glTF file whose mesh, and the node that carries it, are both named "body".
Platform::Bytes WriteGlb(const Figure& figure, const std::vector<Motion>& motions);

}  // namespace Sculpt
