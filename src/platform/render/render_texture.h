#pragma once

#include "platform/render/texture.h"

namespace Platform {

/// `Depth` has no colour: sampling it reads its depth. A device that cannot draw into half floats uses `Rgba8`.
enum class TargetFormat { Rgba8, RgbaHalf, R8, RHalf, Rgb565, Depth };

struct TargetShape {
    int width = 1;
    int height = 1;
    int depthBits = 0;  ///< Above 0 there is a 24-bit depth buffer with an 8-bit stencil.
    TargetFormat format = TargetFormat::Rgba8;

    bool operator==(const TargetShape&) const = default;
};

/// A texture to draw into. It starts transparent black.
class RenderTexture : public Texture {
public:
    /// A side below 1 counts as 1; one above `Picture::kMaxSide` throws `ArgumentError`.
    explicit RenderTexture(TargetShape shape = {});
    ~RenderTexture() override { Release(); }

    /// Borrows a bilinear, clamped texture from the pool. It holds whatever its last user left.
    static Ref<RenderTexture> GetTemporary(TargetShape shape);
    /// Gives it back; the pool destroys what nobody has borrowed for a while. Ignores an empty handle.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);
    /// Gives it back, but nobody borrows it before the next frame: until then it can still be sampled.
    static void ReleaseTemporaryAfterFrame(const Ref<RenderTexture>& texture);
    /// Ages the pool by one frame.
    static void TrimPool();

    /// Whether the open display can draw into the format.
    static bool Supports(TargetFormat format);

    const TargetShape& Shape() const { return shape; }
    bool HasDepth() const { return shape.depthBits > 0; }

    /// Frees the device memory, and with it the contents. The next use makes it again.
    void Release();

    /// The driver's names for attaching, or 0 for a part that this texture lacks. The display must be open.
    unsigned ColorAttachment();
    unsigned DepthAttachment();

protected:
    bool Refresh(bool isNew) override;
    void EndLife() override;

private:
    TargetShape shape;
    GpuObject depth{GpuObject::Kind::Texture};
    bool drawnInto = false;
    bool isCounted = false;
};

}  // namespace Platform
