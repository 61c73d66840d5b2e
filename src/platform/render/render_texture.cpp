/*
 * Makes textures that can be drawn into, and lends them out from a pool. Device memory is
 * allocated when a texture is first bound or attached, not when it is constructed, and `Release`
 * returns it to that state. A borrowed texture leaves the pool and comes back when its borrower
 * releases it; `TrimPool`, called once a frame, ages the idle ones and destroys the old. The pool
 * matches textures by their settled shape.
 */
#include "platform/render/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/render/display.h"
#include "platform/render/render_stats.h"

namespace Platform {
namespace {

constexpr int kFramesInPool = 30;

struct Idle {
    Ref<RenderTexture> texture;
    int age = 0;  ///< In frames; below 0 it is not lent yet.
};

std::vector<Idle>& Pool() {
    static Lasting<std::vector<Idle>> pool;
    return *pool;
}

void AddToPool(const Idle& given) {
    // A texture given back twice must have only one entry, or two borrowers could hold it at the
    // same time.
    const auto isGiven = [&](const Idle& idle) { return idle.texture == given.texture; };
    if (given.texture && std::ranges::none_of(Pool(), isGiven)) Pool().push_back(given);
}

struct Storage {
    GLint internalFormat;
    GLenum layout;
    GLenum type;
    int wordsPerPixel = 1;  ///< Rounded up.
    uint32_t blank = 0;
};

Storage StorageOf(TargetFormat format) {
    // Only the storage falls back. The texture's shape keeps the format that was asked for, so the
    // pool still finds it by that format.
    switch (RenderTexture::Supports(format) ? format : TargetFormat::Rgba8) {
        case TargetFormat::RgbaHalf: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 2};
        case TargetFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TargetFormat::RHalf: return {GL_R16F, GL_RED, GL_HALF_FLOAT};
        case TargetFormat::Rgb565: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
        // The word has the depth in its upper 24 bits and the stencil in the lower 8, so this
        // blank is the farthest depth, 1.0, with a stencil of 0.
        case TargetFormat::Depth: return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, 1, 0xffffff00};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

void AllocateBound(int width, int height, TargetFormat format) {
    const Storage storage = StorageOf(format);
    // A whole word for each pixel also covers GL's default padding of rows to 4 bytes: 5 x 2
    // pixels of `R8` need at most 16 bytes, and 40 are here.
    const std::vector<uint32_t> blank(static_cast<size_t>(width) * height * storage.wordsPerPixel, storage.blank);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.internalFormat, width, height, 0, storage.layout, storage.type,
                 blank.data());
    ++RenderStats::Current().textureUploads;
}

TargetShape Settled(TargetShape shape) {
    if (std::max(shape.width, shape.height) > Picture::kMaxSide) {
        throw ArgumentError("A render texture cannot be {} x {} pixels", shape.width, shape.height);
    }
    // Requests that mean the same texture must end in equal shapes, since the pool compares them:
    // 16 and 24 depth bits both become 24, and a width of 0 becomes 1. A `Depth` texture counts as
    // having depth even if 0 bits were asked for.
    const bool hasDepth = shape.depthBits > 0 || shape.format == TargetFormat::Depth;
    return {std::max(shape.width, 1), std::max(shape.height, 1), hasDepth ? 24 : 0, shape.format};
}

// Depth cannot be interpolated.
TextureFilter UsualFilter(TargetFormat format) {
    return format == TargetFormat::Depth ? TextureFilter::Nearest : TextureFilter::Bilinear;
}

}  // namespace

RenderTexture::RenderTexture(TargetShape wanted) : shape(Settled(wanted)) {
    width = shape.width;
    height = shape.height;
    filter = UsualFilter(shape.format);
}

Ref<RenderTexture> RenderTexture::GetTemporary(TargetShape shape) {
    shape = Settled(shape);
    const auto fits = [&](const Idle& idle) { return idle.age >= 0 && idle.texture && idle.texture->shape == shape; };
    const auto found = std::ranges::find_if(Pool(), fits);
    if (found == Pool().end()) return Make<RenderTexture>(shape);
    Ref<RenderTexture> texture = found->texture;
    Pool().erase(found);
    // The shape does not cover these settings, and the last borrower may have changed them.
    texture->filter = UsualFilter(shape.format);
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) { AddToPool({texture}); }
void RenderTexture::ReleaseTemporaryAfterFrame(const Ref<RenderTexture>& texture) { AddToPool({texture, -1}); }

void RenderTexture::TrimPool() {
    // An entry given back at -1 reaches 0 at the next call and can be lent from then on. One that
    // starts at 0 survives 30 calls and is destroyed by the 31st.
    for (Idle& idle : Pool()) {
        // A material or a shader global may still name it, and must not keep its memory.
        if (++idle.age > kFramesInPool) DestroyNow(idle.texture);
    }
    std::erase_if(Pool(), [](const Idle& idle) { return idle.age > kFramesInPool; });
}

bool RenderTexture::Supports(TargetFormat format) {
    if (format != TargetFormat::RgbaHalf && format != TargetFormat::RHalf) return true;
    // The extensions can be asked for only with a context, so without a display the half-float
    // formats count as unsupported.
    if (!Display::IsOpen()) return false;
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_color_buffer_float") != extensions.npos ||
           extensions.find("GL_EXT_color_buffer_half_float") != extensions.npos;
}

void RenderTexture::Release() {
    // `EndLife` and the destructor both come here, so the flag is cleared to keep a texture from
    // being subtracted twice.
    if (std::exchange(isCounted, false)) --RenderStats::Current().liveRenderTextures;
    gpu.Release();
    depth.Release();
}

unsigned RenderTexture::ColorAttachment() {
    if (shape.format == TargetFormat::Depth) return 0;
    if (!gpu) Bind();
    // Set at each request, because the caller is about to draw; the next `Refresh` reads and
    // clears it.
    drawnInto = true;
    return gpu.Name();
}

unsigned RenderTexture::DepthAttachment() {
    if (shape.format == TargetFormat::Depth) {
        if (!gpu) Bind();
        return gpu.Name();
    }
    if (!HasDepth()) return 0;
    // The depth buffer beside a colour texture is allocated at the first request, and again after
    // a `Release`.
    if (!depth) {
        glBindTexture(GL_TEXTURE_2D, depth.Name());
        AllocateBound(width, height, TargetFormat::Depth);
    }
    return depth.Name();
}

bool RenderTexture::Refresh(bool isNew) {
    if (!std::exchange(isCounted, true)) ++RenderStats::Current().liveRenderTextures;
    if (isNew) AllocateBound(width, height, shape.format);
    // The exchange stands first so that the flag is cleared even when mipmaps are off or the
    // storage is new.
    return (std::exchange(drawnInto, false) && mipmaps) || isNew;
}

void RenderTexture::EndLife() {
    Release();
    Texture::EndLife();
}

}  // namespace Platform
