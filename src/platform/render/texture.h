#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/core/delegate.h"
#include "platform/core/math.h"
#include "platform/render/gpu_object.h"
#include "platform/render/graphics_asset.h"
#include "platform/render/picture.h"

namespace Platform {

enum class TextureFilter { Nearest, Bilinear };
enum class TextureWrap { Repeat, Clamp };

/// Anything that a shader can sample. Its origin is at the bottom left.
class Texture : public GraphicsAsset {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    /// Brings the driver's copy up to date and binds it to the current unit. The display must be open.
    void Bind();

    /// The frame in which it was last bound; -1 before that.
    int64_t LastBoundFrame() const { return lastBound; }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;

protected:
    /// Updates the bound texture, which has no storage yet when `isNew`. Tells whether its pixels have changed.
    virtual bool Refresh(bool isNew) = 0;

    void EndLife() override;

    int width = 0;
    int height = 0;
    GpuObject gpu{GpuObject::Kind::Texture};

private:
    int appliedSampling = -1;
    int64_t lastBound = -1;
};

/// A texture whose pixels can be read and written. Changes reach the screen by themselves, the next time it is drawn.
class PixelTexture : public Texture {
public:
    /// Transparent. With one channel it is a white texture that holds alpha alone, as glyphs need.
    PixelTexture(int width = 1, int height = 1, int channels = 4);
    explicit PixelTexture(Picture picture);
    ~PixelTexture() override;

    /// Lets the driver's copies go of the textures that keep their file and have not been bound since `frame`. Each is
    /// decoded and uploaded again when it is next drawn. Tells how many went.
    static int ReleaseUnseenSince(int64_t frame);

    /// Shared textures of one colour, and the chequer that stands in for a broken picture.
    static const Ref<PixelTexture>& White();
    static const Ref<PixelTexture>& Black();
    static const Ref<PixelTexture>& Clear();
    static Picture Placeholder(int width = 64, int height = 64);

    /// Takes the size and the pixels of a PNG or JPEG file. Throws `FormatError`, and then changes nothing.
    void Load(ByteSpan file);
    /// The same, but only the header is read at once: the pixels are decoded on a thread of their own, while the
    /// caller goes on, and their first use waits for them. Pixels that then turn out not to decode leave the
    /// placeholder in their place, and `broken` is told why, on the main thread.
    void LoadInBackground(Bytes file, Delegate<void(const std::string& why)> broken);

    /// Valid until the texture is next changed or drawn.
    const Picture& GetPicture();
    void SetPicture(Picture picture);

    /// Overwrites the pixels from (x, y) on; only the rows touched are uploaded again.
    void Paste(const Picture& part, int x, int y);

    /// Changes the size and keeps every pixel where it is, counted from the bottom left.
    void Resize(int newWidth, int newHeight);

    /// Positions outside the texture are wrapped or clamped by `wrap`.
    Color GetPixel(int x, int y);
    Color GetPixelBilinear(float u, float v);
    /// Does nothing outside the texture.
    void SetPixel(int x, int y, Color color);

    /// Copies an area of the active target (see `Gpu`), clipped to it, to (x, y). Does nothing with no display.
    void ReadPixels(Rect area, int x = 0, int y = 0);

    Bytes EncodePng() { return Platform::EncodePng(GetPicture()); }
    Bytes EncodeJpeg(int quality = 75) { return Platform::EncodeJpeg(GetPicture(), quality); }

protected:
    bool Refresh(bool isNew) override;
    void EndLife() override;

private:
    Picture& EditRows(int from, int to);
    void TakeDecoded();

    Picture picture;
    /// Until the pixels are first needed. Shared with a note that its thread posts as it ends.
    std::shared_ptr<std::future<Picture>> decoding;
    Delegate<void(const std::string& why)> onBroken;
    Bytes source;  ///< The file that the pixels came from. While it is kept, they need not stay in memory twice.
    int staleFrom = 0;
    int staleTo = 0;
};

}  // namespace Platform
