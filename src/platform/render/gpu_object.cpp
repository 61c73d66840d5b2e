/*
 * Makes driver objects on first use and marks each with the number of the context it was made in.
 * An object exists only while its mark equals the current number, so raising that number disowns
 * all earlier objects at once, without a call to the driver.
 */
#include "platform/render/gpu_object.h"

#include <atomic>

#include <GLES3/gl3.h>

#include "platform/core/main_thread.h"
#include "platform/render/render_stats.h"

namespace Platform {
namespace {

// Starts at 1 because 0 marks an object that was not made yet or was released.
std::atomic<int> currentContext = 1;

void Delete(GpuObject::Kind kind, GLuint name, int context) {
    // A posted deletion may run after the context has changed, when the same name could belong to
    // a newer object.
    if (context != currentContext) return;
    --RenderStats::Current().liveGpuObjects;
    switch (kind) {
        case GpuObject::Kind::Texture: return glDeleteTextures(1, &name);
        case GpuObject::Kind::Buffer: return glDeleteBuffers(1, &name);
        case GpuObject::Kind::VertexArray: return glDeleteVertexArrays(1, &name);
        case GpuObject::Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
        case GpuObject::Kind::Program: return glDeleteProgram(name);
    }
}

}  // namespace

RenderStats& RenderStats::Current() {
    static RenderStats stats;
    return stats;
}

GpuObject::operator bool() const { return context == currentContext; }

unsigned GpuObject::Name() {
    if (*this) return name;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    context = currentContext;
    ++RenderStats::Current().gpuObjectsMade;
    ++RenderStats::Current().liveGpuObjects;
    return name;
}

void GpuObject::Release() {
    if (!*this) return;
    const int madeIn = std::exchange(context, 0);
    if (MainThread::IsCurrent()) return Delete(kind, name, madeIn);
    // Captures copies, not `this`, since the owner may be gone when the main thread runs it.
    MainThread::Post([kind = kind, name = name, madeIn] { Delete(kind, name, madeIn); });
}

void GpuObject::ForgetAll() {
    ++currentContext;
    RenderStats::Current().liveGpuObjects = 0;
}

}  // namespace Platform
