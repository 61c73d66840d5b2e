/*
 * Keeps a mesh of a text's quads in step with public fields that may be written at any time.
 * Bounds, drawing and the late update therefore go through Refresh first, which rebuilds only when
 * the text, its settings, its colour or the atlas revision has changed.
 */
#include "platform/ui/text/text_mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/scene_object.h"
#include "platform/ui/mesh_builder.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {

TextMesh::TextMesh() { SetSharedMaterial(Material::Builtin(BuiltinShader::kSprite)); }

Bounds TextMesh::WorldBounds() {
    Refresh();
    return mesh->GetBounds().Transformed(Placement());
}

Mat4 TextMesh::Geometry(Draw& draw, Camera*) {
    Refresh();
    draw.mesh = mesh;
    draw.texture = (font ? font : Font::Default())->GetTexture();
    return Placement();
}

// The size is a scale on the finished mesh, so changing it rebuilds nothing. At 0.1 a pixel is
// 0.01 units, and an em of 32 pixels is 0.32.
Mat4 TextMesh::Placement() const { return glm::scale(Node()->LocalToWorld(), Vec3(characterSize / 10)); }

void TextMesh::Refresh() {
    const TextSettings settings{.font = font,
                                .size = static_cast<float>(fontSize),
                                .style = fontStyle,
                                .alignment = alignment,
                                .lineSpacing = lineSpacing,
                                .richText = richText,
                                .wrap = false};
    // Read before the glyphs are drawn, so that if drawing them changes the revision, the next
    // call builds again.
    const int revision = GlyphAtlas::Revision();
    if (built.text == text && built.settings == settings && built.color == color && built.atlasRevision == revision) {
        return;
    }
    built = {text, settings, color, revision};

    MeshBuilder glyphs;
    TextLayout(text, settings).AddGlyphs(glyphs, color, 1);
    MeshData& data = mesh->Edit();
    data.Clear();
    for (const UiVertex& vertex : glyphs.Vertices()) {
        data.positions.push_back(vertex.position);
        data.colors.push_back(vertex.color);
        data.uv.push_back(vertex.uv);
    }
    data.submeshes.front().assign(glyphs.Indices().begin(), glyphs.Indices().end());
}

void TextMesh::DropReferences() {
    // The settings kept for comparison hold a reference to the font too.
    built = {};
    DestroyNow(mesh);
    Renderer::DropReferences();
}

}  // namespace Platform
