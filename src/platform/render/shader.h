#pragma once

#include <memory>
#include <string_view>

#include "platform/render/graphics_asset.h"
#include "platform/render/property_block.h"

namespace Platform {

struct ShaderSource;
class Program;

/// The shaders that always exist. docs/content.md lists their properties.
namespace BuiltinShader {
constexpr std::string_view kUi = "Builtin/Ui";
constexpr std::string_view kSprite = "Builtin/Sprite";
constexpr std::string_view kAdditive = "Builtin/Additive";
constexpr std::string_view kUnlit = "Builtin/Unlit";
constexpr std::string_view kLit = "Builtin/Lit";
constexpr std::string_view kCopy = "Builtin/Copy";
constexpr std::string_view kError = "Builtin/Error";
}  // namespace BuiltinShader

/// Passes of GLSL with their fixed state, and the defaults of their properties; docs/content.md gives the format.
///
/// A property's value is taken from the first of these that has it: the draw's property block, the material (which
/// holds every property that its shader declares), the globals. Each variant is compiled when it is first drawn. One
/// that fails logs an error, and from then on the shader draws magenta.
class Shader : public GraphicsAsset {
public:
    /// Throws `FormatError` with the line's number. The shader's name is the one that the text declares.
    explicit Shader(std::string_view text);
    ~Shader() override;

    /// A built-in shader, or the living one of that name that was made last. Empty when there is none.
    static Ref<Shader> Find(std::string_view name);

    static PropertyBlock& Globals();
    static KeywordSet& GlobalKeywords();

    /// False when it does not compile on the open display; with none open, true unless it has failed before.
    bool IsSupported();

    int PassCount() const;
    const ShaderSource& Source() const { return *source; }

    /// The pass, compiled with those of its keywords that are on here or globally. Null once the shader has failed.
    Program* Variant(int pass, const KeywordSet& keywords);

protected:
    void EndLife() override;

private:
    struct Compiled;

    std::unique_ptr<const ShaderSource> source;
    std::vector<Compiled> variants;
    bool hasFailed = false;
};

}  // namespace Platform
