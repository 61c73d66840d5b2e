#pragma once

#include <cstdint>

namespace Platform {

/// What the drawing has cost. The totals only grow: measure a frame by the difference.
struct RenderStats {
    static RenderStats& Current();

    int64_t drawCalls = 0;
    int64_t partsHandedOver = 0;  ///< Of frames, to a driver that draws on the processor (`Display::HandOverWork`).
    int64_t meshUploads = 0;
    int64_t textureUploads = 0;
    int64_t gpuObjectsMade = 0;
    int liveGpuObjects = 0;      ///< Textures, buffers, vertex arrays, framebuffers and programs that exist now.
    int liveRenderTextures = 0;  ///< Those that have been used, and not released since.
};

}  // namespace Platform
