/*
 * Reads a recipe from JSON into bodies, fins and an optional spine. Recipe::Read hands each item
 * to the reader of its kind; bodies and fins share ReadPart for what they have in common.
 * Conditions that the building of the figure relies on, such as the number of bones or of points
 * in a fin, are checked here and end in a FormatError.
 */
#include "sculpt/recipe.h"

#include "platform/animation/authoring.h"

using namespace Platform;
using namespace Platform::Authoring;

namespace Sculpt {
namespace {

template <class T>
void Take(const Json& json, std::string_view key, T& member) {
    // The member's present value is the fallback, so the defaults stand in the types and not here.
    member = Read(json, key, member);
}

Coat ReadCoat(const Json& json) {
    AllowOnly(json, {"color", "along", "up", "blur", "bend", "bars", "cells", "spot"});
    Coat coat;
    Take(json, "color", coat.color);
    Take(json, "along", coat.along);
    Take(json, "up", coat.up);
    Take(json, "blur", coat.blur);
    Take(json, "bend", coat.bend);
    Take(json, "bars", coat.bars);
    Take(json, "cells", coat.cells);
    Take(json, "spot", coat.spot);
    return coat;
}

void ReadPart(const Json& json, Part& part, Vec2 grid) {
    // The scale is fixed at 1: a placement moves and turns, and sizes belong to the part itself.
    part.placement = Compose(Read(json, "at", Vec3(0)), FromEuler(Read(json, "turn", Vec3(0))), Vec3(1));
    // At least one cell each way, since the surface divides by the grid; the upper limit keeps one
    // part from growing huge.
    part.grid = glm::clamp(Read(json, "grid", grid), 1.f, 256.f);
    Take(json, "paired", part.isPaired);
    Take(json, "color", part.color);
    for (const Json& coat : Items(json, "coats")) part.coats.push_back(ReadCoat(coat));
}

Body ReadBody(const Json& json) {
    AllowOnly(json, {"at", "turn", "grid", "paired", "color", "coats", "size", "height", "width", "rise", "caps",
                     "belly", "eyes", "spikes"});
    const auto profile = [&](std::string_view key) {
        return AnimationCurve{Read<std::vector<Vec2>>(json, key), Interpolation::Smooth};
    };
    Body body;
    ReadPart(json, body, {24, 16});
    body.height = profile("height");
    // Without a width of its own a body takes its height's profile, which must have been read by
    // now.
    body.width = HasMember(json, "width") ? profile("width") : body.height;
    body.rise = profile("rise");
    Take(json, "size", body.size);
    Take(json, "caps", body.caps);
    Take(json, "belly", body.belly);
    if (const Json* eyes = FindMember(json, "eyes")) {
        AllowOnly(*eyes, {"place", "size", "iris"});
        body.eyes = {Read<Vec2>(*eyes, "place"), Read<float>(*eyes, "size"), Read<Color>(*eyes, "iris")};
    }
    if (const Json* spikes = FindMember(json, "spikes")) {
        AllowOnly(*spikes, {"count", "length", "along", "color"});
        // Without a range the spikes spread over the whole length.
        body.spikes = {Read<int>(*spikes, "count"), Read<float>(*spikes, "length"), Read(*spikes, "along", Vec2(0, 1)),
                       Read<Color>(*spikes, "color")};
    }
    return body;
}

Fin ReadFin(const Json& json) {
    AllowOnly(json, {"at", "turn", "grid", "paired", "color", "coats", "root", "edge", "thickness", "flap"});
    Fin fin;
    ReadPart(json, fin, {12, 4});
    Take(json, "root", fin.root);
    Take(json, "edge", fin.edge);
    Take(json, "thickness", fin.thickness);
    Take(json, "flap", fin.flap);
    // AddFin reads both points of the root, and continues the edge beyond its ends from two
    // neighbouring points, so fewer would be read out of bounds.
    if (fin.root.size() != 2 || fin.edge.size() < 2) throw FormatError("a fin needs a root of two points, and an edge");
    return fin;
}

Spine ReadSpine(const Json& json) {
    AllowOnly(json, {"span", "bones", "sway", "seconds"});
    Spine spine;
    Take(json, "span", spine.span);
    Take(json, "bones", spine.bones);
    Take(json, "sway", spine.sway);
    Take(json, "seconds", spine.seconds);
    // The joints are spaced by dividing by the number of bones less one, and each vertex is shared
    // between two neighbouring bones.
    if (spine.bones < 2 || spine.seconds <= 0) throw FormatError("a spine needs two bones, and time for a stroke");
    return spine;
}

}  // namespace

Recipe Recipe::Read(const Json& json) {
    AllowOnly(json, {"bodies", "fins", "spine"});
    Recipe recipe;
    for (const Json& body : Items(json, "bodies")) recipe.bodies.push_back(ReadBody(body));
    for (const Json& fin : Items(json, "fins")) recipe.fins.push_back(ReadFin(fin));
    if (recipe.bodies.empty() && recipe.fins.empty()) throw FormatError("it has neither bodies nor fins");
    // Without this member the spine stays empty, and the figure is rigid and has no motions.
    if (const Json* spine = FindMember(json, "spine")) recipe.spine = ReadSpine(*spine);
    return recipe;
}

}  // namespace Sculpt
