#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/render/property_block.h"
#include "platform/render/render_state.h"

namespace Platform {

/// A piece of fixed state: a constant, or the value of a property.
struct StateValue {
    template <class Constant>
    StateValue(Constant constant) : constant(static_cast<int>(constant)) {}
    StateValue(PropertyId property) : property(property) {}

    int constant = 0;
    std::optional<PropertyId> property;
};

struct PassSource {
    PropertyId name;
    int lod = 0;
    std::vector<PropertyId> keywords;

    StateValue sourceFactor = BlendFactor::One;
    StateValue destinationFactor = BlendFactor::Zero;
    StateValue culling = FaceCulling::Back;
    StateValue depthTest = Comparison::LessEqual;
    StateValue depthWrite = true;
    StateValue colorMask = ColorMask::kAll;
    StateValue stencilTest = Comparison::Off;
    StateValue stencilReference = 0;
    StateValue stencilOperation = StencilOperation::Keep;
    StateValue stencilReadMask = 255;
    StateValue stencilWriteMask = 255;

    std::string common;
    std::string vertex;  ///< Empty for the standard vertex stage.
    std::string fragment;
};

/// A shader file, parsed.
struct ShaderSource {
    /// Throws `FormatError` with the line's number.
    static ShaderSource Parse(std::string_view text);

    bool HasTag(std::string_view tag, std::string_view value) const;

    std::string name;
    int queue = RenderQueue::kOpaque;
    OrderedMap<std::string, std::vector<std::string>> tags;
    PropertyBlock defaults;
    OrderedMap<std::string, Ref<Texture>> blankTextures;  ///< What a texture property shows while it is empty.
    std::vector<PassSource> passes;
};

/// The texts of the built-in shaders.
std::span<const std::string_view> BuiltinShaderTexts();

}  // namespace Platform
