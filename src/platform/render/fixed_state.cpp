/*
 * Translates the settings of a pass into OpenGL ES state ahead of a draw. A setting is a constant
 * or the value of a property, and the resulting number either picks an entry of a table or serves
 * directly as a mask, reference or switch. Where blending, culling or a test would change nothing,
 * it is switched off and its details are left as an earlier draw set them.
 */
#include "platform/render/fixed_state.h"

#include <GLES3/gl3.h>

#include "platform/core/numbers.h"

namespace Platform {
namespace {

// Each table is in the order of its enumeration.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
// `GL_NONE` stands for no test and is not a comparison that OpenGL accepts, so the code below
// replaces it or switches the test off.
constexpr GLenum kComparisons[] = {GL_NONE,    GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLenum kCullings[] = {GL_NONE, GL_FRONT, GL_BACK};

bool Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
    return on;
}

}  // namespace

void ApplyFixedState(const PassSource& pass, const PropertyLookup& properties, bool isMirrored) {
    const auto number = [&](const StateValue& state) {
        if (!state.property) return state.constant;
        // A property that is missing or is no vector counts as 0, which picks the first entry of a
        // table.
        const auto* value = std::get_if<Vec4>(properties.Find(*state.property));
        return value ? Truncate(value->x) : 0;
    };
    const auto choose = [&](std::span<const GLenum> table, const StateValue& state) {
        // Out-of-range numbers take the nearest entry: 20 picks the last of the 11 blend factors,
        // -3 the first.
        return table[Clamp(number(state), 0, static_cast<int>(table.size()) - 1)];
    };

    const GLenum source = choose(kBlendFactors, pass.sourceFactor);
    const GLenum destination = choose(kBlendFactors, pass.destinationFactor);
    // One and zero would just copy the source. For the alpha rule below, take 0.5 drawn over 1
    // with `GL_ONE_MINUS_SRC_ALPHA`: 0.5 + 0.5 keeps the target at 1, where weighting by itself
    // would give 0.75.
    if (Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO)) {
        // Alpha is not weighted by itself, so that what is translucent leaves an opaque target opaque.
        glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
    }

    const GLenum culled = choose(kCullings, pass.culling);
    if (Switch(GL_CULL_FACE, culled != GL_NONE)) glCullFace(culled);
    // Mirroring reverses the winding of a triangle on screen, so the other winding has to count as
    // the front.
    glFrontFace(isMirrored ? GL_CCW : GL_CW);

    const GLenum depthTest = choose(kComparisons, pass.depthTest);
    const bool writesDepth = number(pass.depthWrite) != 0;
    // OpenGL writes no depth while the depth test is off. A pass that writes without comparing
    // therefore keeps the test on, with `GL_ALWAYS`.
    if (Switch(GL_DEPTH_TEST, writesDepth || (depthTest != GL_NONE && depthTest != GL_ALWAYS))) {
        glDepthFunc(depthTest == GL_NONE ? GL_ALWAYS : depthTest);
        glDepthMask(writesDepth);
    }

    const GLenum stencilTest = choose(kComparisons, pass.stencilTest);
    const GLenum operation = choose(kOperations, pass.stencilOperation);
    // A test that always passes still matters when its operation changes the stencil, for example
    // to write a mask.
    if (Switch(GL_STENCIL_TEST, stencilTest != GL_NONE && (stencilTest != GL_ALWAYS || operation != GL_KEEP))) {
        glStencilFunc(stencilTest, number(pass.stencilReference), number(pass.stencilReadMask));
        // The operation applies only where both the stencil and the depth test pass.
        glStencilOp(GL_KEEP, GL_KEEP, operation);
        glStencilMask(number(pass.stencilWriteMask));
    }

    // These masks also limit `glClear`, so a clear that follows has to set the ones it needs.
    const auto writes = [mask = number(pass.colorMask)](int bit) { return (mask & bit) != 0; };
    glColorMask(writes(ColorMask::kRed), writes(ColorMask::kGreen), writes(ColorMask::kBlue),
                writes(ColorMask::kAlpha));
}

}  // namespace Platform
