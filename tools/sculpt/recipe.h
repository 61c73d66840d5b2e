#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/json/json.h"

/// Recipes for models (see docs/content.md). A figure's head points along +x and its back along +y.
namespace Sculpt {

using Platform::AnimationCurve;
using Platform::Color;
using Platform::Mat4;
using Platform::Vec2;
using Platform::Vec3;

/// A coat of paint over part of a surface. On a body, `along` runs from 0 at the nose to 1 and `up` from -1 at the
/// belly to 1; on a fin, `along` follows the edge and `up` runs from 0 at the root to 1.
struct Coat {
    Color color;  ///< Its alpha is how well it covers.
    Vec2 along{-9, 9};
    Vec2 up{-9, 9};
    Vec2 blur{0.01f, 0.05f};  ///< Of the borders of the two ranges.
    float bend = 0;           ///< Bows the borders of `along`, most at the flanks.
    int bars = 0;             ///< Breaks it into so many bars for each unit of `along`.
    float cells = 0;          ///< Breaks it into spots, about this far apart.
    float spot = 0.3f;        ///< Their radius, as a share of that; below 0, the width of seams between them instead.
};

/// What bodies and fins have in common.
struct Part {
    Mat4 placement{1};
    bool isPaired = false;  ///< It has a mirror image on the other flank.
    glm::ivec2 grid{24, 16};
    Color color = Color::White();
    std::vector<Coat> coats;
};

struct Eyes {
    Vec2 place;  ///< Along and up.
    float size = 0;
    Color iris;
};

struct Spikes {
    int count = 0;
    float length = 0;
    Vec2 along{0, 1};
    Color color;
};

/// Ovals threaded on the x axis.
struct Body : Part {
    Vec3 size{1};
    AnimationCurve height, width, rise;  ///< Along it, as shares of the size.
    Vec2 caps{0.5f};                     ///< The shares of the length over which the two ends are rounded off.
    float belly = 1;                     ///< Flattens the lower half.
    std::optional<Eyes> eyes;
    Spikes spikes;
};

/// A fan in the XY plane, from a straight root to a curved edge.
struct Fin : Part {
    std::vector<Vec2> root;
    std::vector<Vec2> edge;
    float thickness = 0.01f;
    Vec3 flap{0};  ///< How far it beats about each of the figure's axes, in degrees. A fin that beats has a bone.
};

/// A chain of bones along x, down which a wave runs.
struct Spine {
    Vec2 span;  ///< The x of the first bone and of the last.
    int bones = 4;
    float sway = 15;    ///< Of the last bone, in degrees.
    float seconds = 1;  ///< For one stroke.
};

struct Recipe {
    /// Throws for what it does not know.
    static Recipe Read(const Platform::Json& json);

    std::vector<Body> bodies;
    std::vector<Fin> fins;
    std::optional<Spine> spine;  ///< Without one the model is rigid, and has no clips.
};

}  // namespace Sculpt
