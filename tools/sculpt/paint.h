#pragma once

#include "sculpt/recipe.h"

namespace Sculpt {

/// The part's colour under all its coats, at a place (along, up) that is this point of the figure.
Color Paint(const Part& part, Vec2 place, Vec3 point);

}  // namespace Sculpt
