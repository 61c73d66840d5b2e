#include "platform/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/render/gpu.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_stats.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"

namespace Platform::Display {
namespace {

/// The driver's globals own a few blocks, which the leak sanitizer takes for lost once the driver is unloaded.
void KeepDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            return 0;
        },
        &drivers);
    for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// Whether the driver draws on the processor, in this process. The name is all that a context says of it.
bool DrawsOnTheProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
           name.find("Software") != name.npos;
}

/// SDL's video, a window, and its context.
class Window {
public:
    explicit Window(const Options& options) : isOffScreen(options.offScreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (isOffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(bits, 8);

        // Frames are drawn into a texture, so off screen the window only has to carry the context.
        const glm::ivec2 size = isOffScreen ? glm::ivec2(1) : glm::ivec2(Screen::Size());
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        Check(window);
        context = SDL_GL_CreateContext(window);
        Check(context);
        if (__has_feature(address_sanitizer)) KeepDriverLoaded();
        handsOverParts = DrawsOnTheProcessor();
        if (!isOffScreen && IsUnseen()) Log::Warning("There is no display, so the window cannot be seen");
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DITHER);
    }

    Window(const Window&) = delete;
    ~Window() { ShutDown(); }

    float PixelsPerPoint() const {
        int points = 1;
        SDL_GetWindowSize(window, &points, nullptr);
        return static_cast<float>(PixelSize().x) / static_cast<float>(std::max(points, 1));
    }

    void FitToScreen() {
        if (isOffScreen || PixelSize() == glm::ivec2(Screen::Size())) return;
        const glm::ivec2 points(Screen::Size() / PixelsPerPoint());
        SDL_SetWindowSize(window, points.x, points.y);
    }

    void OpenInBrowser(const std::string& url) const {
        if (IsUnseen()) return;
        if (SDL_OpenURL(url.c_str()) != 0) throw IoError("No browser could be opened: {}", SDL_GetError());
    }

    void Present() {
        if (isOffScreen) {
            if (lastFrame) glDeleteSync(lastFrame);
            lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            return glFlush();
        }
        if (const int wanted = Quality::Current().verticalSync; std::exchange(swapInterval, wanted) != wanted) {
            SDL_GL_SetSwapInterval(wanted);
        }
        if (Screen::GetSettings().neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
            Screen::GetSettings().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        Gpu::CopyScreenToWindow(PixelSize().x, PixelSize().y);
        SDL_GL_SwapWindow(window);
    }

    void AwaitLastFrame() {
        if (!lastFrame) return;
        // At most a second, so that a driver that never signals slows the frames down instead of stopping them.
        glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(std::exchange(lastFrame, nullptr));
    }

    void HandOverWork() {
        if (!handsOverParts) return;
        // Two parts stay in the driver's hands while a third is drawn, so that its threads seldom wait for one.
        if (handedOver.size() == 2) {
            glClientWaitSync(handedOver.front(), GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
            glDeleteSync(handedOver.front());
            handedOver.erase(handedOver.begin());
        }
        handedOver.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        glFlush();
        ++RenderStats::Current().partsHandedOver;
    }

    /// Only a change counts, so that a size which the window manager has yet to grant is not taken back.
    void ReportSize() {
        const glm::ivec2 size = glm::clamp(PixelSize(), 1, Picture::kMaxSide);
        if (!isOffScreen && std::exchange(reportedSize, size) != size) Screen::Resize(size.x, size.y);
    }

private:
    /// SDL also falls back on this driver when it finds no display.
    static bool IsUnseen() { return SDL_GetCurrentVideoDriver() == std::string_view("offscreen"); }

    glm::ivec2 PixelSize() const {
        glm::ivec2 size(1);
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }

    void Check(bool succeeded) {
        if (succeeded) return;
        const std::string reason = SDL_GetError();
        ShutDown();
        throw IoError("No OpenGL ES 3.0 context ({}): install libegl-mesa0, libgles2 and libgl1-mesa-dri", reason);
    }

    void ShutDown() {
        if (lastFrame) glDeleteSync(lastFrame);
        for (GLsync part : handedOver) glDeleteSync(part);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (isOffScreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    bool isOffScreen;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int swapInterval = -1;
    glm::ivec2 reportedSize{0};
    /// Off screen, the end of the last frame shown. No swap paces the driver there, so it would take frame after frame
    /// and hold the work of each until it has drawn it.
    GLsync lastFrame = nullptr;
    /// Only a driver that draws on the processor holds a frame's triangles in this process. A graphics card keeps its
    /// own, and a wait in the middle of a frame would only keep the processor and the card from working side by side.
    bool handsOverParts = false;
    std::vector<GLsync> handedOver;  ///< The ends of the parts of frames handed over and not yet known to be drawn.
};

std::optional<Window>& TheWindow() {
    static Lasting<std::optional<Window>> window;
    return *window;
}

void Present() { TheWindow()->Present(); }
void ReportSize() { TheWindow()->ReportSize(); }

}  // namespace

void Open(const Options& options) {
    if (IsOpen()) throw StateError("The display is open already");
    TheWindow().emplace(options).ReportSize();
    Gpu::SetTarget(nullptr);
    Rendering::JoinFrameLoop();
    FrameLoop::On(FramePhase::Completions) += &ReportSize;
    FrameLoop::On(FramePhase::Present) += &Present;
}

void Close() {
    if (!IsOpen()) return;
    FrameLoop::On(FramePhase::Completions) -= &ReportSize;
    FrameLoop::On(FramePhase::Present) -= &Present;
    GpuObject::ForgetAll();
    TheWindow().reset();
}

bool IsOpen() { return TheWindow().has_value(); }

void AwaitLastFrame() {
    if (IsOpen()) TheWindow()->AwaitLastFrame();
}

void HandOverWork() {
    if (IsOpen()) TheWindow()->HandOverWork();
}

void OpenInBrowser(const std::string& url) {
    if (IsOpen()) TheWindow()->OpenInBrowser(url);
}

void FitWindow() {
    if (IsOpen()) TheWindow()->FitToScreen();
}

std::string DeviceName() { return IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : ""; }

float PixelsPerPoint() { return IsOpen() ? TheWindow()->PixelsPerPoint() : 1; }

Picture ReadFrame() {
    const Gpu::ViewScope scope;
    Gpu::SetTarget(nullptr);
    return Gpu::ReadPixels(0, 0, Screen::Width(), Screen::Height());
}

}  // namespace Platform::Display
