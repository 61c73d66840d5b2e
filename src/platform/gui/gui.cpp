/*
 * Draws the debug panels into a single Dear ImGui draw list, without that library's own frames or
 * windows. The first call of `Pass` hooks `RunPass` into the renderer, and `RunPass` brackets the
 * listeners with `Painter::Begin` and `Painter::End`. In between, the drawing functions reach the
 * shared painter through `ThePainter` and append shapes and glyphs, moved by the offset of the
 * open scroll views. `End` turns the list into one mesh, with a submesh for each command, and
 * submits it.
 */
#include "platform/gui/gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/core/lasting.h"
#include "platform/gui/gui_fonts.h"
#include "platform/render/gpu.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/ui/text/markup.h"

namespace Platform::Gui {
namespace {

constexpr ImU32 kPanelColor = IM_COL32(12, 14, 20, 190);
constexpr ImU32 kButtonColor = IM_COL32(70, 78, 96, 230);
constexpr ImU32 kEdgeColor = IM_COL32(150, 160, 185, 200);
constexpr ImU32 kThumbColor = IM_COL32(255, 255, 255, 110);
constexpr float kRounding = 4;
constexpr float kMargin = 4;
constexpr int kLargestFontSize = 200;

/// Fills one Dear ImGui draw list in each pass, and hands it to the renderer.
class Painter {
public:
    Painter() : list(&shared) {
        shared.SetCircleTessellationMaxError(0.3f);
        shared.InitialFlags =
            ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AllowVtxOffset;
    }

    void Begin();
    void End();

    void Panel(const Rect& area, ImU32 color);
    /// Returns the size that the text covers. Without `draw`, it only measures.
    Vec2 Text(const Rect& area, std::string_view text, const Style& style, bool draw = true);

    ImVec2 ToScreen(Vec2 point) const { return {point.x + offset.x, point.y + offset.y}; }

    // The list keeps a pointer to this, so it is declared first and outlives the list.
    ImDrawListSharedData shared;
    ImDrawList list;
    Vec2 offset{};      ///< Of the scroll views that are open.
    float flowTop = 0;  ///< Where the next label without an area goes.

private:
    GuiFonts fonts;
    Ref<Mesh> mesh = Make<Mesh>();
};

void Painter::Begin() {
    // Baking can replace the atlas, so it comes before anything takes a glyph or a texture
    // coordinate from it. Shapes are filled from the atlas's white pixel, which lets them share
    // one texture with the text.
    fonts.Update();
    shared.TexUvWhitePixel = fonts.Atlas().TexUvWhitePixel;
    shared.ClipRectFullscreen = ImVec4(0, 0, Screen::Size().x, Screen::Size().y);
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    offset = {};
    flowTop = kMargin;
}

void Painter::End() {
    const float height = Screen::Size().y;
    MeshData& data = mesh->Edit();
    data.Clear();
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        // Dear ImGui counts y downwards and the mesh upwards: on a screen 1080 high, 100 becomes
        // 980.
        data.positions.emplace_back(vertex.pos.x, height - vertex.pos.y, 0);
        data.colors.push_back({color.x, color.y, color.z, color.w});
        data.uv.emplace_back(vertex.uv.x, vertex.uv.y);
    }

    std::vector<Draw> draws;
    // Empty commands get a submesh too, so that a submesh has the same index as its command.
    data.submeshes.assign(list.CmdBuffer.size(), {});
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const int submesh = static_cast<int>(&command - list.CmdBuffer.begin());
        if (command.ElemCount == 0) continue;
        for (ImDrawIdx index : std::span(&list.IdxBuffer[command.IdxOffset], command.ElemCount)) {
            data.submeshes[submesh].push_back(command.VtxOffset + index);
        }
        const ImVec4 clip = command.ClipRect;
        draws.push_back({.mesh = mesh,
                         .submesh = submesh,
                         .material = Material::Builtin(BuiltinShader::kUi),
                         .texture = fonts.GetTexture(),
                         .clip = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y})});
    }
    Gpu::Submit(draws, Mat4(1));
}

void Painter::Panel(const Rect& area, ImU32 color) {
    list.AddRectFilled(ToScreen(area.Min()), ToScreen(area.Max()), color, kRounding);
    list.AddRect(ToScreen(area.Min()), ToScreen(area.Max()), kEdgeColor, kRounding);
}

// Breaks lines between characters, not at words, and ignores the area's height. A character whose
// glyph is not baked yet takes no room and is not drawn; asking `fonts` for it has it added before
// the next pass.
Vec2 Painter::Text(const Rect& area, std::string_view text, const Style& style, bool draw) {
    Vec2 pen(0), extent(0);
    for (const StyledCharacter& character : ReadMarkup(text).characters) {
        const int size = Clamp(character.style.size.value_or(style.fontSize), 1, kLargestFontSize);
        const ImFont* font = character.code < U' ' ? nullptr : fonts.Find(size, character.code);
        const float advance = font ? font->GetCharAdvance(character.code) : 0;
        const float lineHeight = size * GuiFonts::kLineHeight;

        // The first character of a line stays there even if it is wider than the area. The next
        // line starts below the tallest character so far: after sizes 32 and 16 that is at 36, not
        // 18. A second newline in a row still moves down by its own line height.
        if (character.code == U'\n' || (pen.x > 0 && pen.x + advance > area.width))
            pen = {0, std::max(extent.y, pen.y + lineHeight)};
        const ImVec2 place = ToScreen(area.Min() + pen);
        const bool isVisible = place.y < list.GetClipRectMax().y && place.y + lineHeight > list.GetClipRectMin().y;
        if (draw && font && isVisible) {
            const Color color = character.style.color.value_or(style.color);
            font->RenderChar(&list, -1, place, ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}),
                             character.code);
        }
        pen.x += advance;
        if (font) extent = glm::max(extent, pen + Vec2(0, lineHeight));
    }
    return extent;
}

bool isInPass = false;

Painter& ThePainter() {
    if (!isInPass) throw StateError("The debug GUI can be drawn only in its pass");
    static Lasting<Painter> painter;
    return *painter;
}

void RunPass() {
    if (!Pass()) return;
    isInPass = true;
    Guard("drawing the debug GUI", [] {
        ThePainter().Begin();
        Pass().CallGuarded("drawing a debug panel");
        ThePainter().End();
    });
    isInPass = false;
}

/// `place` is where the text lies in the room that is left around it, from (0, 0) at the top left to (1, 1).
void Caption(const Rect& area, std::string_view text, const Style& style, Vec2 place) {
    // The endless width keeps the text from wrapping. In an area 100 wide, text 60 wide leaves a
    // room of 40, and a `place` of 0.5 moves it 20 to the right. Wider text makes the room
    // negative and sticks out evenly on both sides.
    const Rect line{area.x, area.y, std::numeric_limits<float>::max(), area.height};
    const Vec2 room = area.Size() - ThePainter().Text(line, text, style, false);
    const Vec2 corner = area.Min() + room * place;
    ThePainter().Text({corner.x, corner.y, line.width, line.height}, text, style);
}

}  // namespace

Chain<>& Pass() {
    static Lasting<Chain<>> pass;
    [[maybe_unused]] static const bool isHooked = (Rendering::DrawOnTop() += &RunPass, true);
    return *pass;
}

void Box(const Rect& area, std::string_view title, const Style& style) {
    ThePainter().Panel(area, kPanelColor);
    Caption({area.x, area.y + kMargin, area.width, area.height}, title, style, {0.5f, 0});
}

void ButtonBox(const Rect& area, std::string_view text, const Style& style) {
    ThePainter().Panel(area, kButtonColor);
    Caption(area, text, style, {0.5f, 0.5f});
}

void Label(const Rect& area, std::string_view text, const Style& style) { ThePainter().Text(area, text, style); }

float LabelHeight(float width, std::string_view text, const Style& style) {
    return ThePainter().Text({0, 0, width, 0}, text, style, false).y;
}

void Label(std::string_view text, const Style& style) {
    Painter& painter = ThePainter();
    // From a top of 4, one line of size 16 covers 18 pixels, so the next label goes to 4 + 18 + 4
    // = 26.
    painter.flowTop +=
        painter.Text({kMargin, painter.flowTop, Screen::Size().x - 2 * kMargin, 0}, text, style).y + kMargin;
}

void ScrollView(const Rect& window, Vec2 position, const Rect& content, const std::function<void()>& draw) {
    Painter& painter = ThePainter();
    const Vec2 scroll = glm::clamp(position, Vec2(0), glm::max(content.Size() - window.Size(), 0.f));
    const Vec2 outer = painter.offset;

    // The window itself lies in the outer view, so its clip is set before the offset changes. It
    // is also cut to the current clip, which keeps a nested view inside its parent.
    painter.list.PushClipRect(painter.ToScreen(window.Min()), painter.ToScreen(window.Max()), true);
    painter.offset += window.Min() - content.Min() - scroll;
    Guard("drawing a debug scroll view", draw);
    painter.offset = outer;
    painter.list.PopClipRect();

    if (content.height <= window.height) return;
    // A window 200 high over content 800 high gives 0.25: the thumb is 50 high, and at the largest
    // scroll of 600 it starts at 150 and ends at the window's bottom.
    const float scale = window.height / content.height;
    const Vec2 corner(window.Max().x - 2 * kMargin, window.y + scroll.y * scale);
    painter.list.AddRectFilled(painter.ToScreen(corner),
                               painter.ToScreen(corner + Vec2(kMargin, window.height * scale)), kThumbColor);
}

}  // namespace Platform::Gui
