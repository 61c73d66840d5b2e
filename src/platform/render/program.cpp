/*
 * Builds an OpenGL ES program for one set of keywords of a shader pass, and feeds it property
 * values for drawing. The constructor joins the preludes with the pass's own text, compiles both
 * stages, links them and lists the active uniforms. `Use` then looks each uniform up by its id,
 * binds textures and leaves numbers to `Send`, which skips values that have not changed. A failed
 * compile or link throws `FormatError` with the driver's log.
 */
#include "platform/render/program.h"

#include <GLES3/gl3.h>

#include "platform/core/error.h"

namespace Platform {
namespace {

// The locations must match the order in which a mesh uploads its attributes. Defining `varying` as
// `out` here and `in` for fragments lets the shared prelude declare the values once for both
// stages.
constexpr std::string_view kVertexPrelude = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aUv1;
layout(location = 6) in vec4 aUv2;
layout(location = 7) in vec4 aUv3;
)";

constexpr std::string_view kFragmentPrelude = R"(
#define FRAGMENT
#define varying in
out vec4 oColor;
)";

// Relies on `varying` and `VERTEX`, so it must follow the stage's prelude. In `FogAmount`, `uFog`
// of (0, 1, 0) gives no fog, and (-0.1, 1, 0) gives 0.5 at depth 5. `WorldNormal` uses the inverse
// transpose so that normals stay perpendicular under uneven scaling.
constexpr std::string_view kSharedPrelude = R"(
precision highp sampler2D;
uniform mat4 uModel, uView, uProjection, uViewProjection;
uniform vec4 uTint, uTargetSize, uMainTexel, uFog, uFogColor;
uniform vec3 uCameraPosition, uLightDirection, uLightColor, uAmbient;
uniform float uTime;
varying vec2 vUv;
varying vec4 vColor;
varying vec3 vWorld;
vec3 Lighting(vec3 normal) { return uAmbient + uLightColor * max(dot(normal, uLightDirection), 0.0); }
float FogAmount(vec3 world) {
    float depth = -(uView * vec4(world, 1.0)).z;
    return 1.0 - clamp(depth * uFog.x + uFog.y, 0.0, 1.0) * exp(-uFog.z * max(depth, 0.0));
}
#ifdef VERTEX
vec3 WorldNormal() { return normalize(transpose(inverse(mat3(uModel))) * aNormal); }
void StandardVertex() {
    vec4 world = uModel * aPosition;
    gl_Position = uViewProjection * world;
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor * uTint;
}
#endif
)";

constexpr std::string_view kStandardVertex = "void main() { StandardVertex(); }";
constexpr int kMaxMessage = 1024;

}  // namespace

Program::Program(const ShaderSource& shader, const PassSource& pass, uint32_t keywords) {
    std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (size_t bit = 0; bit < pass.keywords.size(); ++bit) {
        // Bit i switches on keyword i: a mask of 5 defines keywords 0 and 2. The mask has 32 bits,
        // so a pass can have no more than 32 keywords.
        if (keywords >> bit & 1) head += fmt::format("#define {} 1\n", pass.keywords[bit].Name());
    }
    const auto stage = [&](std::string_view prelude, std::string_view body) {
        // `head` comes first because GLSL wants `#version` before everything else.
        return fmt::format("{}{}{}{}{}", head, prelude, kSharedPrelude, pass.common, body);
    };
    Attach(GL_VERTEX_SHADER, stage(kVertexPrelude, pass.vertex.empty() ? kStandardVertex : pass.vertex));
    Attach(GL_FRAGMENT_SHADER, stage(kFragmentPrelude, pass.fragment));

    glLinkProgram(gpu.Name());
    GLint linked = 0;
    glGetProgramiv(gpu.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMaxMessage] = "";
        glGetProgramInfoLog(gpu.Name(), kMaxMessage, nullptr, message);
        throw FormatError(message);
    }
    FindUniforms(shader);
}

void Program::Attach(unsigned stage, const std::string& text) {
    const GLuint part = glCreateShader(stage);
    // Attached and marked for deletion before compiling, so a throw below leaves the shader to go
    // with the program.
    glAttachShader(gpu.Name(), part);
    glDeleteShader(part);  // It lives on while it is attached.
    const char* characters = text.c_str();
    glShaderSource(part, 1, &characters, nullptr);
    glCompileShader(part);
    GLint compiled = 0;
    glGetShaderiv(part, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[kMaxMessage] = "";
    glGetShaderInfoLog(part, kMaxMessage, nullptr, message);
    throw FormatError(message);
}

void Program::FindUniforms(const ShaderSource& shader) {
    // `glUniform1i` below acts on the program in use, so this one must be current.
    glUseProgram(gpu.Name());
    GLint count = 0;
    glGetProgramiv(gpu.Name(), GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(gpu.Name(), i, sizeof name, nullptr, &length, &type, name);
        Uniform& uniform = uniforms.emplace_back(Uniform{name, type, glGetUniformLocation(gpu.Name(), name)});
        // Only samplers take a texture unit: the first gets 1, the second 2, whatever other
        // uniforms lie between. The assignment is made once, as the program remembers it.
        if (type != GL_SAMPLER_2D) continue;
        // Unit 0 is left to uploads and attachments, which would otherwise unbind what a draw has just bound.
        uniform.unit = ++units;
        uniform.blank = ValueOr(shader.blankTextures, std::string_view(name), PixelTexture::Clear());
        glUniform1i(uniform.location, uniform.unit);
    }
}

void Program::Use(const PropertyLookup& properties) {
    glUseProgram(gpu.Name());
    for (Uniform& uniform : uniforms) {
        // A missing property gives null, and `get_if` gives null for that and for a value of
        // another type. Both cases fall back to the blank texture, the identity matrix or zero.
        const PropertyValue* value = properties.Find(uniform.id);
        if (uniform.type != GL_SAMPLER_2D) {
            Send(uniform, value);
            continue;
        }
        const auto* texture = std::get_if<Ref<Texture>>(value);
        glActiveTexture(GL_TEXTURE0 + uniform.unit);
        (texture && *texture ? *texture : uniform.blank)->Bind();
    }
    // Back to unit 0, so that a later bind for an upload does not replace a texture set here.
    glActiveTexture(GL_TEXTURE0);
}

void Program::Send(Uniform& uniform, const PropertyValue* value) {
    if (uniform.type == GL_FLOAT_MAT4) {
        const auto* given = std::get_if<Mat4>(value);
        const Mat4 matrix = given ? *given : Mat4(1);
        // Stores the new value and compares the old one in a single step. This works because a
        // program keeps its uniform values while others are in use.
        if (std::exchange(uniform.sent, matrix) != matrix)
            glUniformMatrix4fv(uniform.location, 1, false, &matrix[0][0]);
        return;
    }
    const auto* given = std::get_if<Vec4>(value);
    const Vec4 vector = given ? *given : Vec4(0);
    // Vectors and scalars use only the first column of `sent`. All four components are compared,
    // even when the uniform takes fewer.
    if (std::exchange(uniform.sent[0], vector) == vector) return;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &vector.x);
        case GL_INT:
        // Integers and booleans come from x, cut toward zero, so 1.9 is sent as 1.
        case GL_BOOL: return glUniform1i(uniform.location, static_cast<int>(vector.x));
    }
}

}  // namespace Platform
