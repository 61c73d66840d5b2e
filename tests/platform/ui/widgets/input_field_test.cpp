/*
 * Types into a focused input field and checks its text, the part its label shows and what it
 * reports. The fixture builds the field with a label and a placeholder and records changes and the
 * end of editing in one list, so their order can be checked as well. It finishes with a tap on the
 * field, because typing reaches it only while it is being edited.
 */
#include "platform/ui/widgets/input_field.h"

#include "platform/ui/label.h"
#include "support/overlay_test.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

/// Five Chinese characters fit.
struct Typing : OverlayTest {
    // The field itself exists by now: member initialisers run before this body, although they
    // stand below it. At size 20, five characters take 100 of the label's 110.
    Typing() {
        field->label = Add<Label>("text", {0, 0, 110, 60}, field->Node())->GetComponent<Label>();
        field->label->SetFontSize(20);
        field->label->SetAlignment(Alignment::TopLeft);
        field->placeholder = Add<Label>("hint", {0, 0, 110, 60}, field->Node())->GetComponent<Label>();
        field->valueChanged += [this](const std::string& text) { changes.push_back(text); };
        field->editEnded += [this](const std::string& text) { changes.push_back("ended " + text); };
        Tap(field->Node());
    }

    Ref<InputField> field = Add("field", {0, 0, 110, 60})->AddComponent<InputField>();
    std::vector<std::string> changes;
};

}  // namespace

TEST_F(Typing, ShowsACompositionButReportsOnlyFinishedText) {
    Input::Inject(CompositionInput{"ma"});
    RunFrames();
    // During a composition Enter belongs to the input method, so it neither ends the editing nor
    // reports anything. The unfinished text is shown all the same and hides the hint.
    PressKey(Key::Enter);
    EXPECT_EQ(field->label->Text(), "ma");
    EXPECT_FALSE(field->placeholder->IsEnabled());

    TypeText("麻将");
    PressKey(Key::Backspace);
    PressKey(Key::Enter);
    // Enter has ended the editing, so this goes nowhere.
    TypeText("lost");
    EXPECT_THAT(changes, ElementsAre("麻将", "麻", "ended 麻"));
}

TEST_F(Typing, EditsWhereTheFingerPutsTheCaretAndKeepsItInView) {
    TypeText("一二三四五六七");
    EXPECT_EQ(field->label->Text(), "三四五六七");
    // The label shows the text from its third character on. The nearest gaps to 22 and 58 are at
    // 20 and 60, so the drag selects the second and third visible characters, which the typed one
    // replaces. Home and Delete then remove the first character of the whole text, scrolled out of
    // view until then.
    Drag({22, 50}, {58, 50});
    TypeText("中");
    PressKey(Key::Home);
    PressKey(Key::Delete);
    Tap({500, 500});
    EXPECT_EQ(changes.back(), "ended 二三中六七");
}

TEST_F(Typing, ScrollsSeveralLines) {
    field->multiLine = true;
    TypeText("一一\n二二\n三三");
    EXPECT_EQ(field->label->Text(), "二二\n三三");
    // The caret goes from the end of the third line to the end of the second. With several lines
    // allowed, Enter inserts a newline there instead of ending the editing.
    PressKey(Key::Up);
    PressKey(Key::Enter);
    EXPECT_EQ(field->Text(), "一一\n二二\n\n三三");
}

TEST_F(Typing, KeepsOnlyWhatTheContentAllows) {
    using enum InputField::Content;
    // A limit of 0 means none. A minus counts only at the start, and only the first decimal point
    // is kept. In the fourth case the newline is refused because the field has one line, and the
    // emoji because it counts as more than one character and would pass the limit of 3.
    const struct {
        InputField::Content content;
        int limit;
        const char *typed, *kept, *shown;
    } cases[] = {
        {Integer, 0, "-1-a.2", "-12", "-12"},    {Decimal, 0, "1.2.3", "1.23", "1.23"},
        {Alphanumeric, 0, "a 1_中", "a1", "a1"}, {Any, 3, "a\nb😀", "ab", "ab"},
        {Password, 0, "密码", "密码", "**"},
    };
    for (const auto& [content, limit, typed, kept, shown] : cases) {
        field->SetText("");
        field->content = content;
        field->characterLimit = limit;
        TypeText(typed);
        EXPECT_EQ(field->Text(), kept);
        EXPECT_EQ(field->label->Text(), shown);
    }
}
