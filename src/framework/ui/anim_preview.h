#pragma once

#include "platform/scene/component.h"

namespace AnimPreview {

/// A mark that templates may carry. It does nothing.
class AnimPreview : public Platform::Component {};

}  // namespace AnimPreview
