#pragma once

#include <array>
#include <vector>

#include "platform/render/shader_source.h"

namespace Platform {

/// The blocks in which one draw looks its properties up, the first that has one winning. A null block is skipped.
struct PropertyLookup {
    const PropertyValue* Find(PropertyId id) const {
        for (const PropertyBlock* block : blocks) {
            if (const PropertyValue* value = block ? block->Find(id) : nullptr) return value;
        }
        return nullptr;
    }

    std::array<const PropertyBlock*, 4> blocks;
};

/// One pass of a shader, compiled with one choice of its keywords.
class Program {
public:
    /// `keywords` has a bit for each of the pass's. Throws `FormatError` with the driver's message.
    Program(const ShaderSource& shader, const PassSource& pass, uint32_t keywords);

    /// False once the context that it was made in is closed.
    bool IsLoaded() const { return static_cast<bool>(gpu); }

    /// Makes it the current program, and sends the values that differ from those it has.
    void Use(const PropertyLookup& properties);

private:
    struct Uniform {
        PropertyId id;
        unsigned type;
        int location;
        int unit = 0;
        Ref<Texture> blank;
        Mat4 sent{0};
    };

    void Attach(unsigned stage, const std::string& text);
    void FindUniforms(const ShaderSource& shader);
    static void Send(Uniform& uniform, const PropertyValue* value);

    GpuObject gpu{GpuObject::Kind::Program};
    std::vector<Uniform> uniforms;
};

}  // namespace Platform
