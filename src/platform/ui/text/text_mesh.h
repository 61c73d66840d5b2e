#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/ui/text/text_layout.h"

namespace Platform {

/// Text in a scene, without a canvas. It lies in the object's XY plane, and breaks at line feeds only.
class TextMesh : public Renderer {
public:
    TextMesh();

    Bounds WorldBounds() override;
    /// New glyphs can move those of the canvases, so they are drawn before the canvases are brought up to date.
    void OnLateUpdate() override { Refresh(); }

    std::string text;
    Ref<Font> font;              ///< Empty means the default font.
    int fontSize = 32;           ///< The pixels of an em in the font's texture.
    float characterSize = 0.1f;  ///< At 1, ten of those pixels are a world unit.
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::Center;  ///< The point of the text that lies at the object.
    float lineSpacing = 1;
    bool richText = true;
    Color color{1, 1, 1, 1};

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;
    void DropReferences() override;

private:
    struct Source {
        std::string text;
        TextSettings settings;
        Color color;
        int atlasRevision = -1;
    };

    Mat4 Placement() const;
    void Refresh();

    Source built;
    Ref<Mesh> mesh = Make<Mesh>();
};

}  // namespace Platform
