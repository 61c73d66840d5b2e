/*
 * Checks that a list which reuses its cells shows the right data at the right places. Shown
 * collects the visible cells as a map from datum to position, and the tests compare it with places
 * worked out by hand or by a plain loop. One test changes the data of a small grid, the other
 * scrolls a long list at random in both directions.
 */
#include <random>

#include <gtest/gtest.h>

#include "support/list_stage.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

/// The data of the cells that can be seen, each with its place.
std::map<int, Vec2> Shown(const ListStage& stage) {
    std::map<int, Vec2> shown;
    for (const auto& cell : stage.view->content->GetComponentsInChildren<ListStage::Cell>()) {
        // The insertion fails if two cells show the same datum.
        EXPECT_TRUE(shown.emplace(cell->data.As<int>(), cell->Node()->LocalPosition()).second);
    }
    return shown;
}

TEST(RecyclingList, LaysAGridOutAgainAfterEachChange) {
    const ListStage stage(true, 3);
    int reports = 0;
    stage.list->OnValueChanged = [&](int32_t, int32_t) { ++reports; };
    stage.list->UpdateData(ListStage::Numbers(5));
    // With three cells to a line, index 4 is the second place of the second line: 1 * 110 across
    // and 1 * 55 down. Two lines are 55 + 50 = 105 high.
    EXPECT_EQ(Shown(stage).at(4), Vec2(110, -55));
    EXPECT_EQ(stage.view->content->Size().y, 105);

    stage.list->InsertData(2, {9});
    // The new item takes index 2 at the end of the first line, which pushes datum 2 to index 3,
    // the start of the second.
    EXPECT_EQ(Shown(stage).at(9), Vec2(220, 0));
    EXPECT_EQ(Shown(stage).at(2), Vec2(0, -55));
    stage.list->RemoveData(1, 6);
    EXPECT_EQ(Shown(stage), (std::map<int, Vec2>{{0, {0, 0}}}));
    stage.list->UpdateData({7});
    stage.Scroll(3);
    EXPECT_EQ(reports, 4);

    stage.list->UpdateData({});
    EXPECT_TRUE(Shown(stage).empty());
    EXPECT_THROW(stage.list->ScrollTo(0), IndexError);
}

TEST(RecyclingList, ShowsExactlyWhatTouchesTheViewWithAFewWindows) {
    // The fixed seed repeats the same positions on every run.
    std::mt19937 random(3);
    for (const bool isVertical : {true, false}) {
        const ListStage stage(isVertical, 2);
        const int length = isVertical ? 50 : 100, pitch = isVertical ? 55 : 110, view = isVertical ? 120 : 320;
        // 201 items in pairs fill 101 lines, so the last begins at 100 pitches. For the vertical
        // list this gives 5500 + 50 - 120 = 5430.
        const int furthest = 100 * pitch + length - view;
        stage.list->UpdateData(ListStage::Numbers(201));

        for (int round = 0; round < 300; ++round) {
            // Positions run in steps of 5 from -100 to 95 past the end, so both overshoots are
            // covered.
            const int distance = static_cast<int>(random() % (furthest / 5 + 40)) * 5 - 100;
            stage.Scroll(static_cast<float>(distance));
            const int from = std::clamp(distance, 0, furthest);
            std::map<int, Vec2> expected;
            for (int index = 0; index < 201; ++index) {
                const int line = index / 2, place = index % 2;
                // A line that merely touches the edge counts as visible: at 50, the first vertical
                // line ends exactly there and stays.
                if (line * pitch + length < from || line * pitch > from + view) continue;
                expected[index] = isVertical ? Vec2(place * 110, line * -55) : Vec2(line * 110, place * -55);
            }
            ASSERT_EQ(Shown(stage), expected) << distance;
        }
        // At most four lines, or eight cells, touch the view at once, so the bound of 16 shows
        // that cells are reused.
        EXPECT_LE(stage.view->content->Node()->ChildCount(), 16);

        stage.list->ScrollTo(41);
        // Item 41 shares its line with 40, and the line before ends short of the view.
        EXPECT_EQ(Shown(stage).begin()->first, 40);
    }
}

}  // namespace
}  // namespace Halmora
