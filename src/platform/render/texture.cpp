/*
 * Keeps a texture's pixels in memory and its copy in the driver in step. Changes only mark rows as
 * stale, and `Bind` uploads them through `Refresh`. A picture loaded from a file gives up its
 * pixels after the upload and keeps the file, from which `GetPicture` decodes them again when
 * needed. Decoding may run on a thread of its own, whose result is taken at first use. Any edit
 * drops the file, since it no longer matches the pixels.
 */
#include "platform/render/texture.h"

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"
#include "platform/core/numbers.h"
#include "platform/render/display.h"
#include "platform/render/gpu.h"
#include "platform/render/render_stats.h"

namespace Platform {
namespace {

/// Posts, as the decoding thread ends, a wait that joins it: a texture that is never drawn would otherwise keep a
/// finished thread unjoined for as long as it lives, which may be until the process exits.
struct JoinWhenDone {
    // Weak, so that the thread never owns its own future. The last owner of a future from
    // `std::async` waits for the thread, which cannot wait for itself.
    std::weak_ptr<std::future<Picture>> decoded;

    // As a destructor this runs whether decoding returns or throws. Waiting does not consume the
    // result, so the texture can still take it.
    ~JoinWhenDone() {
        MainThread::Post([decoded = decoded] {
            if (const auto future = decoded.lock()) future->wait();
        });
    }
};

/// Decodings that a texture still holds. Exit waits for their threads, which may be running yet or not joined, since
/// a texture that lasts until then is never destroyed.
std::vector<std::weak_ptr<std::future<Picture>>>& Held() {
    static Lasting<std::vector<std::weak_ptr<std::future<Picture>>>> held;
    return *held;
}

void WaitForHeld() {
    for (const auto& decoded : Held()) {
        if (const auto future = decoded.lock()) future->wait();
    }
}

void Hold(const std::shared_ptr<std::future<Picture>>& decoding) {
    // Initialising a static registers the exit handler once, at the first decoding.
    [[maybe_unused]] static const int registered = std::atexit(WaitForHeld);
    // Entries of textures that have let go are cleared here, so the list does not grow with each
    // load.
    std::erase_if(Held(), [](const auto& decoded) { return decoded.expired(); });
    Held().push_back(decoding);
}

/// The textures whose driver copy can be made again from the file they keep. A handle may drop its texture on any
/// thread, so the list is locked.
struct Restorables {
    std::mutex mutex;
    std::vector<PixelTexture*> textures;
};

Restorables& Restorable() {
    static Lasting<Restorables> restorables;
    return *restorables;
}

// Does nothing when the texture is not listed, so both `EndLife` and the destructor may call it.
void Forget(PixelTexture* texture) {
    const std::scoped_lock lock(Restorable().mutex);
    std::erase(Restorable().textures, texture);
}

Ref<PixelTexture> Plain(Color color) {
    auto texture = Make<PixelTexture>();
    texture->SetPixel(0, 0, color);
    return texture;
}

uint8_t ToByte(float channel) { return RoundToInt<uint8_t>(channel * 255); }

// The second remainder brings negative positions back into range: -1 with a size of 4 gives -1,
// then 3.
int Inside(int position, int size, TextureWrap wrap) {
    return wrap == TextureWrap::Clamp ? Clamp(position, 0, size - 1) : (position % size + size) % size;
}

}  // namespace

void Texture::Bind() {
    lastBound = Clock::FrameCount();
    // Read before the name is used, since `Refresh` must know whether there was a driver copy to
    // update.
    const bool isNew = !gpu;
    glBindTexture(GL_TEXTURE_2D, gpu.Name());
    const bool hasChanged = Refresh(isNew);
    const bool isSmooth = filter == TextureFilter::Bilinear;
    const bool repeats = wrap == TextureWrap::Repeat;
    // One bit for each choice: smooth is 1, repeating 2 and mipmaps 4, so smooth and repeating
    // make 3.
    const int sampling = isSmooth | repeats << 1 | mipmaps << 2;
    // The driver keeps these parameters with the texture, so they are set again only when they
    // differ. New pixels go on too, as the smaller levels must be made from them.
    if (!hasChanged && sampling == appliedSampling) return;
    appliedSampling = sampling;

    const GLint enlarging = isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint byLevel = isSmooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    // Without mipmaps the filter must not name levels, or the texture is incomplete and cannot be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? byLevel : enlarging);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::EndLife() {
    gpu.Release();
    GraphicsAsset::EndLife();
}

PixelTexture::PixelTexture(int width, int height, int channels) : PixelTexture(Picture(width, height, channels)) {}

PixelTexture::PixelTexture(Picture picture) { SetPicture(std::move(picture)); }

PixelTexture::~PixelTexture() { Forget(this); }

int PixelTexture::ReleaseUnseenSince(int64_t frame) {
    const auto unseen = [frame](PixelTexture* texture) {
        // Stays when it was bound in `frame` or later, when it has no file to come back from, or
        // when there is no driver copy to free.
        if (texture->LastBoundFrame() >= frame || texture->source.empty() || !texture->gpu) return false;
        texture->gpu.Release();
        return true;
    };
    const std::scoped_lock lock(Restorable().mutex);
    // The test itself releases the copy, and the number erased is the result. `Refresh` lists a
    // texture again when it is next uploaded.
    return static_cast<int>(std::erase_if(Restorable().textures, unseen));
}

const Ref<PixelTexture>& PixelTexture::White() {
    static Lasting<Ref<PixelTexture>> texture(Plain(Color::White()));
    return *texture;
}

const Ref<PixelTexture>& PixelTexture::Black() {
    static Lasting<Ref<PixelTexture>> texture(Plain(Color::Black()));
    return *texture;
}

const Ref<PixelTexture>& PixelTexture::Clear() {
    static Lasting<Ref<PixelTexture>> texture(Plain(Color::Clear()));
    return *texture;
}

Picture PixelTexture::Placeholder(int width, int height) {
    constexpr int kSquare = 8;
    Picture chequer(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = chequer.At(x, y);
            // Squares alternate along both axes: red and blue are 255 at (0, 0) and 0 at (8, 0).
            pixel[0] = pixel[2] = (x / kSquare + y / kSquare) % 2 ? 0 : 255;
            pixel[3] = 255;
        }
    }
    return chequer;
}

void PixelTexture::Load(ByteSpan file) {
    // Decoding comes first, so a broken file leaves the texture as it was. The file is stored
    // afterwards because `SetPicture` clears `source`.
    SetPicture(DecodePicture(file));
    source.assign(file.begin(), file.end());
}

void PixelTexture::LoadInBackground(Bytes file, Delegate<void(const std::string& why)> broken) {
    // The size is read at once, so the texture has its final measures while the pixels are still
    // being decoded. If this throws, nothing has changed.
    const auto [newWidth, newHeight] = ReadPictureSize(file);
    decoding = nullptr;
    // Must come before `picture` is replaced, as it looks at the old channels. A copy of the same
    // shape is kept and later overwritten in place.
    if (newWidth != width || newHeight != height || picture.channels != 4) gpu.Release();
    picture = Picture();
    width = newWidth;
    height = newHeight;
    staleFrom = 0;
    staleTo = height;
    source = std::move(file);
    onBroken = std::move(broken);
    // The thread has a copy of its own, since the texture may let go of its file before the pixels are taken.
    decoding = std::make_shared<std::future<Picture>>();
    // The shared pointer already exists here, so that the thread can be given a weak one to it.
    try {
        *decoding = std::async(std::launch::async, [file = source, decoded = std::weak_ptr(decoding)] {
            const JoinWhenDone join{decoded};
            return DecodePicture(file);
        });
        Hold(decoding);
    } catch (const std::system_error&) {
        // Out of threads: the caller waits instead.
        decoding = nullptr;
        picture = DecodePicture(source);
    }
}

// Waits for a running decoding, or decodes the file again if `Refresh` has dropped the pixels. A
// call that looks like a plain read can therefore be slow.
const Picture& PixelTexture::GetPicture() {
    RequireAlive();
    if (decoding) TakeDecoded();
    if (picture.pixels.empty()) picture = DecodePicture(source);
    return picture;
}

void PixelTexture::TakeDecoded() {
    try {
        // The future is taken out of the member before `get`, so `decoding` is empty even when the
        // thread's exception is thrown here.
        picture = std::exchange(decoding, nullptr)->get();
    } catch (const FormatError& error) {
        // Has the size that was read from the file, so the measures given out earlier stay true.
        // The file is dropped below, or it would be decoded again.
        picture = Placeholder(width, height);
        source = Bytes();
        if (const auto report = std::exchange(onBroken, nullptr)) report(error.what());
    }
    onBroken = nullptr;
}

void PixelTexture::SetPicture(Picture newPicture) {
    if (newPicture.pixels.empty()) throw ArgumentError("A texture cannot be made of an empty picture");
    decoding = nullptr;
    onBroken = nullptr;
    // Compared while the old picture is still there. Another size or channel count needs new
    // storage in the driver; otherwise the old storage is overwritten.
    if (newPicture.width != width || newPicture.height != height || newPicture.channels != picture.channels) {
        gpu.Release();
    }
    picture = std::move(newPicture);
    width = picture.width;
    height = picture.height;
    source = Bytes();
    staleFrom = 0;
    staleTo = height;
}

Picture& PixelTexture::EditRows(int from, int to) {
    // Must come before the file is dropped, which may be the only place where the pixels are.
    GetPicture();
    source = Bytes();
    // An empty range is turned inside out so that the first edit sets both ends. Starting from 0
    // to 0 would always include row 0.
    if (staleFrom >= staleTo) staleFrom = height, staleTo = 0;
    // The range grows to span all edits: rows 10 to 12 and then 40 to 41 make 10 to 41, with the
    // rows between uploaded as well. Rows outside the picture are cut off.
    staleFrom = std::min(staleFrom, std::max(from, 0));
    staleTo = std::max(staleTo, std::min(to, height));
    return picture;
}

void PixelTexture::Paste(const Picture& part, int x, int y) { EditRows(y, y + part.height).Paste(part, x, y); }

// Cuts or extends from the corner (0, 0); the picture is not scaled.
void PixelTexture::Resize(int newWidth, int newHeight) { SetPicture(GetPicture().Cut(0, 0, newWidth, newHeight)); }

Color PixelTexture::GetPixel(int x, int y) {
    const uint8_t* pixel = GetPicture().At(Inside(x, width, wrap), Inside(y, height, wrap));
    // A single channel is read as the alpha of white, which matches the swizzle in `Refresh`.
    if (picture.channels == 1) return Color::FromBytes(255, 255, 255, pixel[0]);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Color PixelTexture::GetPixelBilinear(float u, float v) {
    // Pixel centres lie at halves. In a width of 4, u = 0.5 gives 1.5, halfway between pixels 1
    // and 2. Neighbours beyond the edge follow the wrap mode through `GetPixel`.
    const Vec2 position = Vec2(u, v) * Size() - 0.5f;
    const Vec2 weight = glm::fract(position);
    const int x = FloorToInt<int16_t>(position.x);
    const int y = FloorToInt<int16_t>(position.y);
    return Lerp(Lerp(GetPixel(x, y), GetPixel(x + 1, y), weight.x),
                Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), weight.x), weight.y);
}

void PixelTexture::SetPixel(int x, int y, Color color) {
    // Positions outside are ignored here, while `GetPixel` wraps or clamps them.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const uint8_t bytes[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    uint8_t* pixel = EditRows(y, y + 1).At(x, y);
    // Copies the last bytes of the colour: all four for four channels, only alpha for one.
    std::copy(std::end(bytes) - picture.channels, std::end(bytes), pixel);
}

void PixelTexture::ReadPixels(Rect area, int x, int y) {
    const auto side = [](float length) { return std::min<int>(Truncate<int16_t>(length), Picture::kMaxSide); };
    // Without an open display, or with an area of less than a pixel either way, the texture stays
    // unchanged.
    if (!Display::IsOpen() || side(area.width) < 1 || side(area.height) < 1) return;
    const int left = Truncate<int16_t>(area.x);
    const int bottom = Truncate<int16_t>(area.y);
    Paste(Gpu::ReadPixels(left, bottom, side(area.width), side(area.height)), x, y);
}

bool PixelTexture::Refresh(bool isNew) {
    if (!isNew && staleFrom >= staleTo) return false;
    const bool isAlpha = GetPicture().channels == 1;
    const GLenum layout = isAlpha ? GL_RED : GL_RGBA;
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, width, height, 0, layout, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
    } else {
        // Whole rows are sent, so the stale ones lie in one block that starts at `staleFrom`.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, staleTo - staleFrom, layout, GL_UNSIGNED_BYTE,
                        picture.At(0, staleFrom));
    }
    // The single channel is stored as red. The swizzle makes shaders read it as white with that
    // alpha, and it stays with the texture, so it is set once.
    if (isNew && isAlpha) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    staleFrom = staleTo = 0;
    // With a file to decode again, the pixels need not stay in memory after the upload. Only
    // `pixels` is emptied: the channel count is still compared later.
    if (!source.empty()) {
        picture.pixels = Bytes();
        const std::scoped_lock lock(Restorable().mutex);
        // Each later upload comes through here too, so the search prevents a second entry.
        if (std::ranges::find(Restorable().textures, this) == Restorable().textures.end()) {
            Restorable().textures.push_back(this);
        }
    }
    ++RenderStats::Current().textureUploads;
    return true;
}

void PixelTexture::EndLife() {
    Forget(this);
    // Letting go of a decoding that still runs waits for its thread, unless another owner holds
    // the future at that moment.
    decoding = nullptr;
    onBroken = nullptr;
    picture.pixels = Bytes();
    source = Bytes();
    Texture::EndLife();
}

}  // namespace Platform
