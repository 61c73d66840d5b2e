/*
 * Finds shaders by name and compiles their passes when they are asked for. Constructing a shader
 * parses its text and enters it in a list of living shaders, which `Find` searches after the
 * built-in ones. `Variant` reduces the keywords to a bit mask and keeps one program for each pair
 * of pass and mask, until a failed compilation turns the shader off for good.
 */
#include "platform/render/shader.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/render/program.h"

namespace Platform {
namespace {

std::vector<Shader*>& Living() {
    static Lasting<std::vector<Shader*>> shaders;
    return *shaders;
}

// Made on the first call. Their constructor enters them in `Living` too.
const std::vector<Ref<Shader>>& Builtins() {
    static Lasting<std::vector<Ref<Shader>>> shaders;
    if (shaders->empty()) {
        for (std::string_view text : BuiltinShaderTexts()) shaders->push_back(Make<Shader>(text));
    }
    return *shaders;
}

}  // namespace

struct Shader::Compiled {
    int pass;
    uint32_t keywords;
    std::unique_ptr<Program> program;
};

Shader::Shader(std::string_view text) : source(std::make_unique<ShaderSource>(ShaderSource::Parse(text))) {
    name = source->name;
    Living().push_back(this);
}

Shader::~Shader() { std::erase(Living(), this); }

Ref<Shader> Shader::Find(std::string_view name) {
    for (const Ref<Shader>& shader : Builtins()) {
        if (shader->source->name == name) return shader;
    }
    // Searched from the back, so the newest shader of a name wins.
    const auto found = std::find_if(Living().rbegin(), Living().rend(),
                                    [&](const Shader* shader) { return shader->source->name == name; });
    return found == Living().rend() ? nullptr : *found;
}

PropertyBlock& Shader::Globals() {
    static Lasting<PropertyBlock> globals;
    return *globals;
}

KeywordSet& Shader::GlobalKeywords() {
    static Lasting<KeywordSet> keywords;
    return *keywords;
}

bool Shader::IsSupported() {
    // The programs are not looked at: a failure shows in `hasFailed`, and later passes then return
    // at once.
    for (int pass = 0; Display::IsOpen() && pass < PassCount(); ++pass) Variant(pass, {});
    return !hasFailed;
}

int Shader::PassCount() const { return static_cast<int>(source->passes.size()); }

Program* Shader::Variant(int pass, const KeywordSet& keywords) {
    if (hasFailed) return nullptr;
    const PassSource& text = At(source->passes, pass);
    uint32_t chosen = 0;
    // Bit n stands for the pass's keyword n: with the second and third on, the mask is 2 + 4 = 6.
    // Keywords that the pass does not declare make no new variant.
    for (size_t bit = 0; bit < text.keywords.size(); ++bit) {
        if (keywords.Contains(text.keywords[bit]) || GlobalKeywords().Contains(text.keywords[bit])) chosen |= 1u << bit;
    }
    // The first program speaks for all of them. Once it is no longer loaded the whole list goes,
    // and variants are compiled again on demand.
    if (!variants.empty() && !variants.front().program->IsLoaded()) variants.clear();
    for (const Compiled& variant : variants) {
        if (variant.pass == pass && variant.keywords == chosen) return variant.program.get();
    }
    try {
        // The program is built before the list grows, so a failure adds no entry.
        variants.push_back({pass, chosen, std::make_unique<Program>(*source, text, chosen)});
        return variants.back().program.get();
    } catch (const FormatError& error) {
        Log::Error("Pass {} of the shader \"{}\" does not compile: {}", pass, source->name, error.what());
        hasFailed = true;
        return nullptr;
    }
}

void Shader::EndLife() {
    std::erase(Living(), this);
    variants.clear();
    GraphicsAsset::EndLife();
}

}  // namespace Platform
