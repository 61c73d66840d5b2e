/*
 * Types into a search field and checks which suggestions appear, where they open and what a choice
 * or a tap elsewhere leaves behind. The fixture builds the field's label and a hidden list
 * template by hand, registers three options and records matches in chosen. Its last step taps the
 * field, because typed keys need the focus.
 */
#include "framework/ui/search/search_input_field.h"

#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "support/overlay_test.h"

using namespace Platform;
using namespace VelKit;
using namespace Testing;

namespace {

struct Search : OverlayTest {
    Search() {
        field->label = Add<Label>("Text", {0, 0, 200, 40}, node)->GetComponent<Label>();
        const Node list = Add("Template", {0, -150, 200, 150}, node);
        // With the pivot in the middle of its top edge and y at 0, the list hangs from the field's
        // lower edge.
        RectTransform::Of(list)->SetPivot({0.5f, 1});
        RectTransform::Of(list)->SetAnchoredPosition({100, 0});
        const Node content = Add("Content", {}, list);
        RectTransform::Of(content)->SetAnchorPreset(AnchorPreset::TopEdge);
        RectTransform::Of(content)->SetSizeDelta({0, 30});
        const Node row = Add("Row", {0, 0, 200, 30}, content);
        row->AddComponent<Button>();
        Add<Label>("Caption", {0, 0, 200, 30}, row);
        list->SetActive(false);
        field->m_Template = RectTransform::Of(list);
        field->AddOptions({"Alice", "alice", "Malik"});
        field->m_OnMatched += [this](const std::string& option) { chosen.push_back(option); };
        Tap(node);
    }

    /// The names of the rows on show.
    std::string Rows() {
        // The list is rebuilt in the frames after a change, so they must run before the rows are
        // read.
        RunFrames();
        std::vector<std::string> names;
        for (const auto& item : Scene::FindComponents<DropdownItem>()) names.push_back(item->Name());
        return Join(names, ", ");
    }

    Node node = Add("Field", {100, 400, 200, 40});
    Ref<SearchInputField> field = node->AddComponent<SearchInputField>();
    std::vector<std::string> chosen;
};

TEST_F(Search, SuggestsWhileTypingAndTakesTheChoice) {
    TypeText("ali");
    // Matching looks anywhere in the option but minds the case: "Malik" contains "ali", "Alice"
    // does not.
    ASSERT_EQ(Rows(), "Item 0: alice, Item 1: Malik");
    TypeText("x");
    EXPECT_EQ(Rows(), "");
    PressKey(Key::Backspace);

    // The field's lower edge is at 400 and rows are 30 high, so the second spans 340 to 370.
    EXPECT_EQ(ScreenPointOf(Scene::Find("Item 1: Malik")), Vec2(200, 355));
    Tap(Vec2(200, 355));
    // The chosen text matches an option itself, yet setting it must not open the list again.
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(field->Text(), "Malik");
    EXPECT_EQ(chosen, std::vector<std::string>{"Malik"});
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(Search, OpensUpwardAtTheBottomAndClosesOnATapElsewhere) {
    // The field now spans 10 to 50, too low for two rows beneath it. They open above, the last one
    // nearest at 50 to 80.
    RectTransform::Of(node)->SetAnchoredPosition({200, 30});
    // All three options contain "li", so an empty list shows that this setter suggests nothing.
    field->SetTextDontActiveEvent("li");
    EXPECT_EQ(Rows(), "");
    field->SetText("ice");
    RunFrames();
    EXPECT_EQ(ScreenPointOf(Scene::Find("Item 1: alice")), Vec2(200, 65));

    Tap(Vec2(900, 600));
    EXPECT_EQ(Rows(), "");
    EXPECT_FALSE(Scene::Find("Blocker"));
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
