#pragma once

#include <string>
#include <string_view>

#include "platform/packages/resources.h"
#include "platform/render/shader.h"

namespace Platform {

/// The loaded shader of that name, or else the one that ships as the resource "Shaders/NAME". Empty without either.
inline Ref<Shader> FindShader(std::string_view name) {
    const Ref<Shader> loaded = Shader::Find(name);
    return loaded ? loaded : Resources::Load<Shader>("Shaders/" + std::string(name));
}

}  // namespace Platform
