/*
 * Lets code in `Halmora` write the platform's scene and rendering types without their namespace,
 * and adds a layer mask.
 */
#pragma once

#include "platform/render/camera.h"
#include "platform/render/command_buffer.h"
#include "platform/render/render_hooks.h"

/// The platform's words that nearly every render effect uses.
namespace Halmora {

using Platform::Callback;
using Platform::Camera;
using Platform::Color;
using Platform::CommandBuffer;
using Platform::Component;
using Platform::Material;
using Platform::Ref;
using Platform::Renderer;
using Platform::RenderTexture;
using Platform::SceneObject;
using Platform::Shader;
using Platform::Texture;
using Platform::Vec2;
using Platform::Vec3;
using Platform::Vec4;

// In two's complement -1 has all its bits set, so the mask includes each layer.
inline constexpr int kAllLayers = -1;

}  // namespace Halmora
