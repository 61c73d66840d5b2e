#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Canvas;

/// How a graphic meets the stencil buffer, which counts the masks that cover each pixel.
struct StencilUse {
    enum class Role { Test, PushShown, PushHidden, Pop };

    Role role = Role::Test;
    int depth = 0;  ///< It draws where this many masks cover. A test at depth 0 draws everywhere.

    bool operator==(const StencilUse&) const = default;
};

/// The graphics of one sorted canvas from back to front, with what groups and masks make of each.
struct DrawList {
    static constexpr int kNoMask = -1;

    struct MaskEntry {
        Ref<RectTransform> rect;
        int outer = kNoMask;
        bool usesStencil = false;

        bool operator==(const MaskEntry&) const = default;
    };

    struct Entry {
        Ref<Graphic> graphic;
        float alpha = 1;
        int mask = kNoMask;  ///< The innermost one around it.
        StencilUse stencil;
        bool receivesRays = false;

        bool operator==(const Entry&) const = default;
    };

    /// Walks the hierarchy below the canvas. The memory is kept from call to call.
    void Collect(const Canvas& canvas);
    void Clear();

    /// Says that some list may be out of date: a UI object has come, gone or moved in the hierarchy, or a canvas, group
    /// or mask has changed. Every canvas then collects again, and goes on only if its own list differs.
    static void Invalidate();
    static uint64_t Revision();

    bool operator==(const DrawList&) const = default;

    std::vector<Entry> entries;
    std::vector<MaskEntry> masks;  ///< Outer ones before inner ones.
    int shaderChannels = 0;
};

}  // namespace Platform
