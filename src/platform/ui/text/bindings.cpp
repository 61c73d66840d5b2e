/*
 * Describes the font style enum, the font classes, text links and text meshes by name, so that
 * code which works from descriptions can reach their members.
 */
#include "platform/core/describe.h"
#include "platform/ui/text/picture_font.h"
#include "platform/ui/text/text_mesh.h"

namespace Platform {
namespace {

void DescribeText() {
    // The values are bits, so joining Bold (1) and Italic (2) with the `|` operator gives 3, which
    // has its own name here.
    DescribeEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                          {"Bold", FontStyle::Bold},
                                          {"Italic", FontStyle::Italic},
                                          {"BoldItalic", FontStyle::BoldItalic}});
    Describe<Font, GraphicsAsset>("Font").StaticMethod("Default", &Font::Default);
    Describe<PictureFont, Font>("PictureFont")
        .Field("picture", &PictureFont::picture)
        .Field("characters", &PictureFont::characters)
        .Field("rows", &PictureFont::rows)
        .Field("advance", &PictureFont::advance)
        .Field("narrow", &PictureFont::narrow);
    // The markup reader fills these values in, counting shown characters and not tags.
    Describe<TextLink>("TextLink")
        .State("id", &TextLink::id)
        .State("firstCharacter", &TextLink::firstCharacter)
        .State("length", &TextLink::length);
    Describe<TextMesh, Renderer>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("fontStyle", &TextMesh::fontStyle)
        .Field("alignment", &TextMesh::alignment)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("richText", &TextMesh::richText)
        .Field("color", &TextMesh::color);
}

// Being a constant at namespace scope, it hands the function over during static initialisation,
// with no call from elsewhere.
const Bindings kBindings(DescribeText);

}  // namespace
}  // namespace Platform
