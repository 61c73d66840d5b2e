#pragma once

#include <map>

#include <imgui.h>

#include "platform/core/bytes.h"
#include "platform/render/texture.h"

namespace Platform::Gui {

/// Dear ImGui's font atlas, holding only the sizes and characters that have been asked for. The whole of Chinese in
/// every size would take seconds to bake.
class GuiFonts {
public:
    /// In font sizes. The log panels count 18 pixels for a line of size 16.
    static constexpr float kLineHeight = 1.125f;

    GuiFonts();

    /// The font that has the character in that size. When none has yet, it is null, and `Update` will add it.
    const ImFont* Find(int size, char32_t code);

    /// Bakes the atlas again if something was missing. Call it between passes.
    void Update();

    ImFontAtlas& Atlas() { return atlas; }
    const Ref<PixelTexture>& GetTexture() const { return texture; }

private:
    struct Size {
        ImFontGlyphRangesBuilder wanted;
        ImVector<ImWchar> ranges;
        ImFont* font = nullptr;
    };

    Bytes file;
    ImFontAtlas atlas;
    std::map<int, Size> sizes;
    Ref<PixelTexture> texture = Make<PixelTexture>();
    bool isStale = true;
};

}  // namespace Platform::Gui
