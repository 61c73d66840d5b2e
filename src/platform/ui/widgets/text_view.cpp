/*
 * Scrolls an edited text inside a label and draws the caret and selection over it. Show picks the
 * part that fits, starting at `first`, hands only that part to the label, and then places the
 * marks from the label's own layout. Editor positions therefore count from the whole text, while
 * layout indices count from `first`, and each method converts between them. Pointer and line
 * movement go the other way, from a point in the label back to an editor position.
 */
#include "platform/ui/widgets/text_view.h"

#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Platform {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1.1f;
constexpr Color kSelectionColor{0.4f, 0.65f, 1, 0.45f};

/// The index of the line on which the caret stands at a position.
int LineAt(const TextLayout& layout, int position) {
    const auto& lines = layout.Lines();
    return std::max<int>(0,
                         std::ranges::upper_bound(lines, position, {}, &TextLine::firstCharacter) - lines.begin() - 1);
}

}  // namespace

void TextView::Show(Label& label, const TextEditor& editor, bool isSecret, bool hasFocus) {
    // One asterisk for each code point keeps the editor's positions valid in the masked text.
    const std::u32string text = isSecret ? std::u32string(editor.Text().size(), U'*') : editor.Text();
    // A caret at 0 makes the scrolling below return to the text's beginning.
    const int caret = hasFocus ? editor.Caret() : 0;
    const int end = label.Wraps() ? ScrollLines(label, text, caret) : ScrollColumns(label, text, caret);
    label.SetText(ToUtf8(text.substr(first, end - first)));

    // Marks are kept and used again, so bands of an earlier, longer selection have to be hidden
    // before the needed ones are enabled.
    for (const Ref<Image>& mark : marks) {
        if (mark) mark->SetEnabled(false);
    }
    if (hasFocus) ShowMarks(label, editor);
    // Starts the blink period anew, so the caret stays visible right after a change.
    blinkTime = 0;
}

int TextView::ScrollColumns(Label& label, const std::u32string& text, int caret) {
    const TextLayout layout(ToUtf8(text), label.Settings());
    const auto& characters = layout.Characters();
    const int length = static_cast<int>(characters.size());
    const auto fits = [&](int from, int to) {
        return from >= to ||
               characters[to - 1].x + characters[to - 1].width - characters[from].x <= label.Settings().box.width;
    };

    caret = std::min(caret, length);
    // Three moves settle the window: back to the caret if it lies before `first`, forward until
    // the stretch up to the caret fits, then back while the whole rest of the text still fits. The
    // last one fills the room that opens on the left when the text's end is erased.
    first = std::min(first, caret);
    while (!fits(first, caret)) ++first;
    while (first > 0 && fits(first - 1, length)) --first;
    // The stretch up to the caret is known to fit, so the end only has to grow from there.
    int end = caret;
    while (end < length && fits(first, end + 1)) ++end;
    return end;
}

int TextView::ScrollLines(Label& label, const std::u32string& text, int caret) {
    TextSettings settings = label.Settings();
    // The layout has to hold every line here, also those beyond the box, for the window to be
    // chosen among them.
    settings.truncate = false;
    const TextLayout layout(ToUtf8(text), settings);
    const auto& lines = layout.Lines();
    const int count = static_cast<int>(lines.size());
    // Counts the lines that fit by their average height: 10 lines over 200 units in a box of 100
    // give room for 5. At least one line shows, and the lower bound of 1 keeps an empty extent
    // from dividing by zero.
    const int room = std::max(1, static_cast<int>(settings.box.height * count / std::max(layout.Extent().y, 1.f)));

    const int caretLine = LineAt(layout, caret);
    const int top =
        std::clamp(std::min(LineAt(layout, first), count - room), std::max(0, caretLine - room + 1), caretLine);
    first = lines[top].firstCharacter;
    return top + room < count ? lines[top + room].firstCharacter : static_cast<int>(text.size());
}

Rect TextView::GapAt(Label& label, int position) const {
    const TextLayout& layout = label.GetLayout();
    const TextLine& line = layout.Lines()[LineAt(layout, position - first)];
    float x = line.bounds.x;
    // The gap sits at the right edge of the character before it, or at the line's left edge when
    // there is none. The count limits it to the line's last character.
    if (const int before = std::min(position - first - line.firstCharacter, line.characterCount); before > 0) {
        const TextCharacter& previous = layout.Characters()[line.firstCharacter + before - 1];
        x = previous.x + previous.width;
    }
    return {x, line.bounds.y, 0, line.bounds.height};
}

int TextView::PositionAt(Label& label, Vec2 point) const {
    const TextLayout& layout = label.GetLayout();
    const auto& lines = layout.Lines();
    const Rect box = label.GetRectTransform()->GetRect();
    // One place outside the shown part is enough to make the next Show scroll, once the caret
    // moves there. The result may be -1 or beyond the text, which MoveCaret clamps.
    if (label.Wraps() ? point.y > box.Max().y : point.x < box.x) return first - 1;
    if (label.Wraps() ? point.y < box.y : point.x > box.Max().x) return first + std::ssize(layout.Characters()) + 1;

    // Y grows upwards, so the first line whose lower edge is at or below the point is the one. The
    // search stops before the last line, which takes the points below it.
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& it) { return point.y >= it.bounds.y; });
    // The place after a line's last character belongs to the next line.
    const int last = line->firstCharacter + line->characterCount - (line != lines.end() - 1);
    int position = line->firstCharacter;
    // Passing a character's middle puts the position behind it: a character from 10 to 20 is
    // passed at x above 15.
    while (position < last && point.x > layout.Characters()[position].x + layout.Characters()[position].width / 2)
        ++position;
    return first + position;
}

int TextView::PositionBeside(Label& label, int position, int lines) const {
    const Rect gap = GapAt(label, position);
    // Aims from the middle of the gap by whole line heights, downwards for a positive count.
    // Leaving the box gives the position just outside, as for a pointer. A label that does not
    // wrap has no line to go to.
    return label.Wraps() ? PositionAt(label, gap.Center() - Vec2(0, lines * gap.height)) : position;
}

Vec2 TextView::CaretOnScreen(Label& label) const {
    const Ref<Canvas> canvas = label.GetCanvas();
    if (!canvas || marks.empty() || !marks[0]) return {};
    return RectTransform::WorldToScreen(marks[0]->GetRectTransform()->WorldCorners()[0], canvas->EventCamera());
}

void TextView::ShowMarks(Label& label, const TextEditor& editor) {
    Rect caret = GapAt(label, editor.Caret());
    caret.width = kCaretWidth;
    PlaceMark(label, 0, caret, label.GetColor());

    const TextLayout& layout = label.GetLayout();
    size_t next = 1;
    for (const TextLine& line : layout.Lines()) {
        // Cuts the selection down to this line, in the label's indices. With `first` 5, a
        // selection of 7 to 12 becomes 2 to 7; lines starting at 0 and 4 then get bands 2 to 4 and
        // 4 to 7.
        const int from = std::max(editor.SelectionStart() - first, line.firstCharacter);
        const int to = std::min(editor.SelectionEnd() - first, line.firstCharacter + line.characterCount);
        if (from >= to) continue;
        const float left = layout.Characters()[from].x;
        const float right = layout.Characters()[to - 1].x + layout.Characters()[to - 1].width;
        PlaceMark(label, next++, {left, line.bounds.y, right - left, line.bounds.height}, kSelectionColor);
    }
}

void TextView::PlaceMark(Label& label, size_t index, const Rect& area, Color color) {
    // Resizing may move the elements, so the reference to the mark is taken only afterwards.
    if (index >= marks.size()) marks.resize(index + 1);
    Ref<Image>& mark = marks[index];
    if (!mark) {
        mark = SceneObject::Create(index == 0 ? "Caret" : "Selection", label.Node())->AddComponent<Image>();
        mark->raycastTarget = false;
    }
    // Both anchors lie on the label's pivot, the origin its layout is measured from, so the area's
    // corners serve as offsets unchanged.
    const Vec2 origin = label.GetRectTransform()->Pivot();
    mark->GetRectTransform()->SetAnchors(origin, origin);
    mark->GetRectTransform()->SetOffsets(area.Min(), area.Max());
    mark->SetColor(color);
    mark->SetEnabled(true);
}

void TextView::Blink(float seconds) {
    // The remainder keeps the time within one period of 1.1 seconds; the caret shows for the first
    // 0.55 of them.
    blinkTime = std::fmod(blinkTime + seconds, kBlinkPeriod);
    if (!marks.empty() && marks[0]) marks[0]->SetEnabled(blinkTime < kBlinkPeriod / 2);
}

}  // namespace Platform
