/*
 * Binds the framebuffer for drawing or reading and attaches the given textures, skipping the
 * attachment calls when the same pair is still in place.
 */
#include "platform/render/framebuffer.h"

#include <GLES3/gl3.h>

#include "platform/core/lasting.h"
#include "platform/render/render_stats.h"

namespace Platform {

Framebuffer& Framebuffer::ForDrawing() {
    static Lasting<Framebuffer> framebuffer(GL_DRAW_FRAMEBUFFER);
    return *framebuffer;
}

Framebuffer& Framebuffer::ForReading() {
    static Lasting<Framebuffer> framebuffer(GL_READ_FRAMEBUFFER);
    return *framebuffer;
}

void Framebuffer::Bind(RenderTexture* color, RenderTexture* depth) {
    const Attached wanted{color ? color->ColorAttachment() : 0, depth ? depth->DepthAttachment() : 0,
                          RenderStats::Current().textureUploads};
    glBindFramebuffer(use, gpu.Name());
    // Attaching acts on the bound framebuffer, hence the bind above comes first. A changed upload
    // count forces attaching again even if both names match, and a name of 0 detaches.
    if (std::exchange(attached, wanted) == wanted) return;
    glFramebufferTexture2D(use, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, wanted.color, 0);
    glFramebufferTexture2D(use, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, wanted.depth, 0);
}

}  // namespace Platform
