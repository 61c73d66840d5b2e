#include <filesystem>

#include "platform/core/class.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/json/json.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/asset.h"
#include "platform/scene/template.h"

namespace Platform {
namespace {

using Notes = std::map<std::string, std::string>;

std::string StemOf(std::string_view path) { return std::filesystem::path(path).stem().string(); }

/// The member as a template's field of that type would read it, or `fallback` when it is absent.
template <class T>
T Read(const Json& json, std::string_view key, const AssetFile& file, T fallback = {}) {
    // The type of `fallback` decides how the member is read, so a call that passes -1 reads an
    // int.
    const Json* member = FindMember(json, key);
    return member ? ReadAuthoredValue(*member, TypeOf<T>(), &file.source).template As<T>() : fallback;
}

/// A note of numbers between blanks. A single number stands for all.
template <class Vector>
Vector Numbers(const Notes& notes, const std::string& key, Vector fallback) {
    if (!notes.contains(key)) return fallback;
    // Blanks and commas both separate, and empty pieces are dropped, so "1, 2" gives two words and
    // not three.
    const auto words = SplitAny(notes.at(key), " ,", EmptyPieces::Drop);
    // A border of "8" becomes (8, 8, 8, 8), while "1 2 3" fits neither a Vec2 nor a Vec4 and
    // throws below.
    if (words.size() == 1) return Vector(Parse<float>(words[0]));
    if (std::ssize(words) != Vector::length()) throw FormatError("\"{}\" needs {} numbers", key, Vector::length());
    for (int i = 0; i < Vector::length(); ++i) fallback[i] = Parse<float>(words[i]);
    return fallback;
}

// Pictures are decoded beside the loads that follow, so that a screen waits only for those that it shows.
Ref<PixelTexture> TextureFrom(const AssetFile& file) {
    auto texture = Make<PixelTexture>();
    texture->name = StemOf(file.path);
    // Holds its own copy of the path, because a background decode may report after `file` is gone.
    const auto broken = [path = file.path](const std::string& why) {
        Log::Error("The picture \"{}\" is broken: {}", path, why);
    };
    try {
        texture->LoadInBackground(Bytes(file.bytes.begin(), file.bytes.end()), broken);
    } catch (const FormatError& error) {
        broken(error.what());
        // The caller still gets a usable texture, so one bad picture doesn't stop whatever refers
        // to it.
        texture->SetPicture(PixelTexture::Placeholder());
    }
    const Notes notes = ReadPictureNotes(file.bytes);
    if (EqualsIgnoreCase(ValueOr(notes, "wrap"), "repeat")) texture->wrap = TextureWrap::Repeat;
    if (EqualsIgnoreCase(ValueOr(notes, "filter"), "nearest")) texture->filter = TextureFilter::Nearest;
    // Without the note, or with any other value, mipmaps are off.
    texture->mipmaps = EqualsIgnoreCase(ValueOr(notes, "mipmaps"), "true");
    return texture;
}

Ref<Sprite> SpriteFrom(const AssetFile& file) {
    const auto texture = TextureFrom(file);
    const Notes notes = ReadPictureNotes(file.bytes);
    const auto pixelsPerUnit = Parse<float>(ValueOr(notes, "pixels-per-unit", "100"));
    // The sprite covers the whole picture. Its size is needed right here, although the pixels may
    // still be decoding in the background. Without notes the pivot is the centre and the border is
    // zero.
    auto sprite = Make<Sprite>(texture, Rect::FromCorners(Vec2(0), texture->Size()),
                               Numbers(notes, "pivot", Vec2(0.5f)), pixelsPerUnit, Numbers(notes, "border", Vec4(0)));
    sprite->SetAtlasTag(ValueOr(notes, "atlas"));
    return sprite;
}

Ref<Object> ImportTexture(const AssetFile& file) { return TextureFrom(file); }
Ref<Object> ImportSprite(const AssetFile& file) { return SpriteFrom(file); }

// The pictures are read here, not loaded as assets, so that no cache keeps a second copy of their pixels.
Ref<Object> ImportAtlas(const AssetFile& file) {
    const Json json = ParseJson(AsChars(file.bytes), file.path);
    std::vector<Ref<Sprite>> sprites;
    for (const Json& entry : AsArray(RequireMember(json, "sprites"))) {
        // Entries may be written as asset references; without the leading "@" they are plain
        // locations for ReadFile.
        const std::string location = TrimStart(AsString(entry), "@");
        const std::optional<Bytes> bytes = file.source.ReadFile(location);
        sprites.push_back(SpriteFrom({location, Require(bytes, location), file.source}));
    }
    // An atlas without a tag is tagged with its file's name.
    return Make<SpriteAtlas>(Read(json, "tag", file, StemOf(file.path)), sprites);
}

Ref<Object> ImportShader(const AssetFile& file) {
    try {
        return Make<Shader>(LoadText(file.bytes));
    } catch (const FormatError& error) {
        // Only format errors are caught here; any other exception reaches the caller.
        Log::Error("The shader \"{}\" is broken: {}", file.path, error.what());
        return Shader::Find(BuiltinShader::kError);
    }
}

Ref<Shader> ShaderOf(const Json& json, const AssetFile& file) {
    const std::string name = AsString(RequireMember(json, "shader"));
    // A leading "@" refers to a shader asset, which is loaded through the file's source. Any other
    // text is the name of a shader that must be known already, or the error shader takes its
    // place.
    if (name.starts_with('@')) return Read<Ref<Shader>>(json, "shader", file);
    if (Ref<Shader> shader = Shader::Find(name)) return shader;
    Log::Error("The material \"{}\" needs the shader \"{}\", which is not loaded", file.path, name);
    return Shader::Find(BuiltinShader::kError);
}

// The JSON form picks the kind of value: "@..." is a texture, other text a colour, a number fills
// x, and an array fills a vector from x onwards. So 2 gives (2, 0, 0, 0) and [1, 2] gives (1, 2,
// 0, 0).
PropertyValue PropertyFrom(const Json& properties, std::string_view key, const AssetFile& file) {
    const Json& json = RequireMember(properties, key);
    if (json.is_string()) {
        if (AsString(json).starts_with('@')) return Read<Ref<Texture>>(properties, key, file);
        return Read<Color>(properties, key, file).ToVec4();
    }
    if (!json.is_array()) return Vec4(AsFloat(json), 0, 0, 0);
    Vec4 vector(0);
    // Checked before the loop, which would otherwise write past the fourth component.
    if (AsArray(json).size() > 4) throw FormatError("\"{}\" has more than four numbers", key);
    for (int i = 0; const Json& number : AsArray(json)) vector[i++] = AsFloat(number);
    return vector;
}

Ref<Object> ImportMaterial(const AssetFile& file) {
    const Json json = ParseJson(AsChars(file.bytes), file.path);
    // The constructor fills in the shader's defaults, and the properties set below then replace
    // them.
    auto material = Make<Material>(ShaderOf(json, file));
    material->name = StemOf(file.path);
    // A negative queue leaves the choice to the shader.
    material->SetRenderQueue(Read(json, "queue", file, -1));
    for (const std::string& keyword : Read<std::vector<std::string>>(json, "keywords", file)) {
        material->EnableKeyword(keyword);
    }
    if (const Json* properties = FindMember(json, "properties")) {
        for (const auto& property : AsObject(*properties)) {
            const std::string_view key = property.key();
            material->Set(key, PropertyFrom(*properties, key, file));
        }
    }
    return material;
}

Ref<Object> ImportMesh(const AssetFile& file) {
    const Json json = ParseJson(AsChars(file.bytes), file.path);
    Ref<Mesh> mesh;
    if (const auto shape = Read<std::string>(json, "shape", file); shape.empty()) {
        mesh = Make<Mesh>(MeshData{.positions = Read<std::vector<Vec3>>(json, "positions", file),
                                   .colors = Read<std::vector<Color>>(json, "colors", file),
                                   .uv = Read<std::vector<Vec2>>(json, "uv", file),
                                   .submeshes = Read<std::vector<std::vector<uint32_t>>>(json, "submeshes", file)});
        // Normals are not read from the file, so they are worked out from the triangles.
        mesh->RecalculateNormals();
    } else if (shape == "Quad" || shape == "Cube") {
        // Copied because the built-in mesh is shared, and naming it below would rename it for
        // everyone.
        mesh = (shape == "Quad" ? Mesh::Quad() : Mesh::Cube())->Copy();
    } else {
        throw FormatError("There is no shape \"{}\"", shape);
    }
    mesh->name = StemOf(file.path);
    return mesh;
}

// Textures and sprites share their extensions, so only the requested type tells their importers
// apart.
const AssetImporter kImporters[] = {
    {typeid(PixelTexture), {".png", ".jpg", ".jpeg"}, &ImportTexture},
    {typeid(Sprite), {".png", ".jpg", ".jpeg"}, &ImportSprite},
    {typeid(SpriteAtlas), {".spriteatlas"}, &ImportAtlas},
    {typeid(Shader), {".shader"}, &ImportShader},
    {typeid(Material), {".material"}, &ImportMaterial},
    {typeid(Mesh), {".mesh"}, &ImportMesh},
};

}  // namespace
}  // namespace Platform
