/*
 * Records rendering commands as closures and plays them back in order on Execute. Recording
 * touches no GPU state: target names and temporary textures are resolved only during playback,
 * through a Run that lives for one execution. Commands stay recorded afterwards, so a buffer can
 * be executed every frame. The closures copy their arguments, but a Ref still points at the shared
 * object, so later changes to a mesh or material show up.
 */
#include "platform/render/command_buffer.h"

#include "platform/render/camera.h"
#include "platform/render/display.h"

namespace Platform {

/// What one execution has borrowed.
class CommandBuffer::Run {
public:
    Run() = default;
    // A copy would give the same textures back twice.
    Run(const Run&) = delete;
    ~Run() {
        // Returns whatever the commands did not release themselves. The global set in Borrow still
        // names the texture, so it goes back after the frame and not at once.
        for (const auto& [id, texture] : borrowed) RenderTexture::ReleaseTemporaryAfterFrame(texture);
    }

    void Borrow(PropertyId id, TargetShape shape, TextureFilter filter) {
        // Borrowing an id again replaces its texture, so each id has at most one entry.
        GiveBack(id);
        const auto texture = RenderTexture::GetTemporary(shape);
        texture->filter = filter;
        borrowed.emplace_back(id, texture);
        // Lets shaders sample the texture by its id with no further command.
        Shader::Globals().SetTexture(id, texture);
    }

    void GiveBack(PropertyId id) {
        // An id that is not borrowed matches nothing, and the call does no harm.
        std::erase_if(borrowed, [&](const auto& entry) {
            if (entry.first == id) RenderTexture::ReleaseTemporaryAfterFrame(entry.second);
            return entry.first == id;
        });
    }

    Ref<Texture> Find(const TargetName& name) const {
        switch (name.kind) {
            case TargetName::Kind::Texture: return name.texture;
            case TargetName::Kind::CameraTarget: return OrScreen(camera ? camera->targetTexture : nullptr);
            // Whatever is the target at this point of the playback, so earlier SetTarget commands
            // count.
            case TargetName::Kind::Active: return OrScreen(Gpu::CurrentView().color);
            case TargetName::Kind::Temporary: break;
        }
        for (const auto& [id, texture] : borrowed) {
            if (id == name.temporary) return texture;
        }
        // Also reached for an id that was released earlier or was borrowed only in another
        // execution.
        throw KeyError("No temporary texture is borrowed as \"{}\"", name.temporary.Name());
    }

    Ref<RenderTexture> FindTarget(const TargetName& name) const {
        const Ref<Texture> texture = Find(name);
        const auto target = texture.As<RenderTexture>();
        // An empty texture passes through as an empty target; only a texture of another kind is an
        // error.
        if (!texture.IsEmpty() && !target) throw ArgumentError("\"{}\" cannot be drawn into", texture->name);
        return target;
    }

    // Empty when the buffer is executed outside a camera's rendering; CameraTarget then means the
    // screen.
    const Ref<Camera> camera = Camera::Current();

private:
    static Ref<RenderTexture> OrScreen(const Ref<RenderTexture>& target) {
        return target ? target : Gpu::ScreenTarget();
    }

    std::vector<std::pair<PropertyId, Ref<RenderTexture>>> borrowed;
};

void CommandBuffer::GetTemporary(PropertyId id, TargetShape shape, TextureFilter filter) {
    commands.push_back([=](Run& run) { run.Borrow(id, shape, filter); });
}

void CommandBuffer::ReleaseTemporary(PropertyId id) {
    commands.push_back([=](Run& run) { run.GiveBack(id); });
}

void CommandBuffer::SetTarget(TargetName color, TargetName depth) {
    commands.push_back([=](Run& run) {
        Gpu::SetTarget(run.FindTarget(color), run.FindTarget(depth));
        // Brings back the camera's own part of the target: for a viewport covering the right half
        // of 800 pixels, x from 400 to 800.
        if (run.camera && color.kind == TargetName::Kind::CameraTarget) Gpu::SetViewport(run.camera->PixelRect());
    });
}

void CommandBuffer::SetViewport(Rect viewport) {
    commands.push_back([=](Run&) { Gpu::SetViewport(viewport); });
}

void CommandBuffer::ClearTarget(std::optional<Color> color, bool depth) {
    commands.push_back([=](Run&) { Gpu::Clear(color, depth); });
}

void CommandBuffer::SetGlobal(PropertyId id, PropertyValue value) {
    // Outlasts the execution: Run gives back textures but does not restore globals.
    commands.push_back([=](Run&) { Shader::Globals().Set(id, value); });
}

void CommandBuffer::SetGlobalTexture(PropertyId id, TargetName texture) {
    commands.push_back([=](Run& run) { Shader::Globals().SetTexture(id, run.Find(texture)); });
}

void CommandBuffer::SetKeyword(PropertyId keyword, bool enabled) {
    commands.push_back([=](Run&) { Shader::GlobalKeywords().Set(keyword, enabled); });
}

void CommandBuffer::DrawMesh(Ref<Mesh> mesh, const Mat4& localToWorld, Ref<Material> material, int submesh, int pass) {
    commands.push_back([=](Run&) {
        // Checked at playback, since the material may have gone since it was recorded.
        if (material) Gpu::Submit({.mesh = mesh, .submesh = submesh, .material = material, .pass = pass}, localToWorld);
    });
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, int submesh, int pass) {
    commands.push_back([=](Run& run) {
        if (renderer && material) renderer->DrawWith(material, submesh, pass, run.camera.Get());
    });
}

void CommandBuffer::Blit(TargetName source, TargetName destination, Ref<Material> material, int pass) {
    // The source may be any texture, but the destination must be one that can be drawn into.
    commands.push_back([=](Run& run) { Gpu::Blit(run.Find(source), run.FindTarget(destination), material, pass); });
}

void CommandBuffer::Execute() {
    if (!Display::IsOpen()) return;
    const Gpu::ViewScope scope;
    // Declared after the scope, so it is destroyed first. If a command throws, the rest are
    // skipped, but the borrowed textures are still returned and the scope still ends.
    Run run;
    for (const auto& command : commands) command(run);
}

void CommandBuffer::DropReferences() {
    // The closures hold Refs to meshes, materials and renderers, which are let go with them.
    Clear();
    Object::DropReferences();
}

}  // namespace Platform
