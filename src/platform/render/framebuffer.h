#pragma once

#include "platform/render/render_texture.h"

namespace Platform {

/// Joins the colour of one render texture and the depth of another into something to draw into or read from. There is
/// one for each of the two uses, so textures pair up freely and no object has to track the pairs.
class Framebuffer {
public:
    static Framebuffer& ForDrawing();
    static Framebuffer& ForReading();

    explicit Framebuffer(unsigned use) : use(use) {}

    /// Either may be null.
    void Bind(RenderTexture* color, RenderTexture* depth);

private:
    struct Attached {
        unsigned color = 0;
        unsigned depth = 0;
        int64_t uploads = -1;  ///< The driver reuses names, so they identify textures only until the next is made.

        bool operator==(const Attached&) const = default;
    };

    unsigned use;
    GpuObject gpu{GpuObject::Kind::Framebuffer};
    Attached attached;
};

}  // namespace Platform
