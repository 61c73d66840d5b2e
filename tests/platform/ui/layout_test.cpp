/*
 * Lays out rows, columns and grids under a root canvas and compares the resulting rectangles with
 * numbers worked out by hand. Placed runs a canvas update first and then reads the children, so a
 * test can change settings freely and look only at the settled result. Positions count downwards
 * from the group's top left corner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/linear_layout.h"
#include "platform/ui/layout/size_fitter.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

using Area = std::array<float, 4>;

/// Each active child's x, y, width and height, from the parent's top left corner downwards, after a frame's update.
std::vector<Area> Placed(const Ref<UiComponent>& group) {
    Canvas::UpdateAll();
    const Rect own = group->GetRectTransform()->GetRect();
    std::vector<Area> areas;
    for (const Ref<SceneObject>& child : group->Node()->Children()) {
        const Rect box = RectTransform::Of(child)->BoundsIn(group->Node());
        // Rectangles have y pointing up, so the distance from the top is the difference of the two
        // upper edges. Rounding makes exact comparison of floats possible.
        const Vec4 area = glm::round(Vec4(box.x - own.x, own.Max().y - box.Max().y, box.width, box.height));
        if (child->IsActiveSelf()) areas.push_back({area.x, area.y, area.z, area.w});
    }
    return areas;
}

TEST(Layouts, ARowSharesItsRoomByMinimumThenPreferenceThenWeight) {
    const auto row = AddAt<HorizontalLayout>(AddRootCanvas()->Node(), {0, 0, 0, 50});
    // The order is left, bottom, right, top. A child 20 high, centred between 2 below and 8 above
    // in a height of 50, starts 8 + (40 - 20) / 2 = 18 from the top.
    row->SetPadding({5, 2, 5, 8});
    row->SetSpacing(10);
    row->SetControlWidth(true);
    row->SetChildAlignment(Alignment::Left);
    for (const Vec3& wish : {Vec3(20, 60, 1), Vec3(40, 120, 3)}) {
        const auto element = AddAt<LayoutElement>(row->Node(), {0, 0, 1, 20});
        element->SetMinSize({wish.x, -1});
        element->SetPreferredSize({wish.y, -1});
        element->SetFlexibleSize({wish.z, -1});
    }
    // Padding and spacing take 20 of each width. At 50 the remaining 30 is less than the minimums,
    // so the children keep 20 and 40 and overflow. At 140 the 120 left is halfway between the
    // minimums' 60 and the preferences' 180, giving 40 and 80. At 240 the 40 beyond the
    // preferences is split 1 to 3, giving 70 and 150.
    for (const Vec3& widths : {Vec3(50, 20, 40), Vec3(140, 40, 80), Vec3(240, 70, 150)}) {
        row->GetRectTransform()->SetSize({widths.x, 50});
        EXPECT_THAT(Placed(row), ElementsAre(Area{5, 18, widths.y, 20}, Area{15 + widths.y, 18, widths.z, 20}));
    }
}

TEST(Layouts, AFittedColumnFollowsItsChildren) {
    const auto column = AddAt<VerticalLayout>(AddRootCanvas()->Node(), {0, 0, 100, 0});
    column->Node()->AddComponent<SizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    const auto label = AddAt<Label>(column->Node(), {0, 0, 100, 0});
    label->Node()->AddComponent<SizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    label->SetFontSize(20);
    label->SetText("一二三");
    const auto footer = AddAt<LayoutElement>(column->Node(), {0, 0, 100, 30});
    const auto height = [&] { return Canvas::UpdateAll(), column->GetRectTransform()->Size().y; };
    // Measured while the text fits on one line, to serve as the unit for the heights below.
    const float line = label->PreferredHeight();
    EXPECT_FLOAT_EQ(height(), line + 30);

    // Five characters of size 20 fill the width of 100, so eleven need three lines. The label's
    // own fitter has to grow it before the column's can add it up, all within one update.
    label->SetText("一二三四五六七八九十一");
    EXPECT_FLOAT_EQ(height(), 3 * line + 30);
    footer->Node()->SetAsFirstSibling();
    EXPECT_EQ(Placed(column)[1][1], 30);
    label->Node()->SetActive(false);
    EXPECT_EQ(height(), 30);
    footer->SetIgnoreLayout(true);
    EXPECT_EQ(height(), 0);
}

TEST(Layouts, AGridWrapsByItsRoomOrItsConstraint) {
    const auto grid = AddAt<GridLayout>(AddRootCanvas()->Node(), {0, 0, 70, 100});
    grid->SetCellSize({30, 20});
    grid->SetSpacing({10, 5});
    for (int i = 0; i < 3; ++i) AddAt<RectTransform>(grid->Node(), {});
    // Two cells and a gap take 30 + 10 + 30 = 70, exactly the width, so the third wraps to y = 20
    // + 5.
    EXPECT_THAT(Placed(grid), ElementsAre(Area{0, 0, 30, 20}, Area{40, 0, 30, 20}, Area{0, 25, 30, 20}));
    EXPECT_EQ(Layout::Measure(grid->GetRectTransform(), kVertical).preferred, 45);

    grid->SetStartAxis(kVertical);
    // The row count is left at its default, which the expected areas show to be 2. Cells now fill
    // a column before starting the next at x = 40, and the block of 45 sits at the bottom of 100,
    // hence y = 55.
    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetChildAlignment(Alignment::BottomLeft);
    EXPECT_THAT(Placed(grid), ElementsAre(Area{0, 55, 30, 20}, Area{0, 80, 30, 20}, Area{40, 55, 30, 20}));
}

}  // namespace
