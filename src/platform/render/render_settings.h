#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

/// The app's choices between looks and speed. Effects read them too.
struct Quality {
    static Quality& Current();

    int level = 2;
    int verticalSync = 0;     ///< Refreshes of the monitor to wait for with each frame.
    int pixelLightCount = 1;  ///< At 0 the built-in lit shader works out its light per vertex.
    int antiAliasing = 0;
    int maximumShaderLod = std::numeric_limits<int>::max();  ///< Passes with a higher `@lod` are left out.
    float shadowDistance = 40;
    float shadowNearPlaneOffset = 3;
};

enum class FogMode { Linear = 1, Exponential };

/// The light and the fog that surround everything.
struct Atmosphere {
    static Atmosphere& Current();

    Color ambientLight{0.35f, 0.35f, 0.35f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
};

/// Named bands of the drawing order. A layer's id is its place in that order, and "Default" is 0.
namespace SortingLayers {

/// Appends layers, back to front. Call it before content is loaded.
void Define(const std::vector<std::string>& names);

/// A name that is not yet known is appended, in front of all others. The empty name is "Default".
int IdOf(std::string_view name);
std::string NameOf(int id);

}  // namespace SortingLayers
}  // namespace Platform
