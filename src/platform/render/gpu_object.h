#pragma once

#include <cstdint>

namespace Platform {

/// Owns one object of the graphics driver. The object is made on first use, so its owner needs no context until it is
/// drawn, and it is made anew after the context has been closed and opened again. Any thread may drop it.
class GpuObject {
public:
    enum class Kind : uint8_t { Texture, Buffer, VertexArray, Framebuffer, Program };

    explicit GpuObject(Kind kind) : kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    ~GpuObject() { Release(); }

    /// Whether the object exists in the open context.
    explicit operator bool() const;

    /// The driver's name for the object, which is made now if need be. The context must be open.
    unsigned Name();

    void Release();

    /// Tells every owner that its object has gone with the context.
    static void ForgetAll();

private:
    unsigned name = 0;
    int context = 0;
    Kind kind;
};

}  // namespace Platform
