/*
 * Registers the layout enumerations, two layout functions and the layout components under text
 * names, through the function that the static `kBindings` is constructed with. Enumerations come
 * first and a base comes before the classes derived from it, so each class lists just the fields
 * it adds. Each field pairs a data member with its setter, so that a write through the setter
 * keeps whatever limits the setter has.
 */
#include "platform/core/describe.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/linear_layout.h"
#include "platform/ui/layout/size_fitter.h"

namespace Platform {

// The data members are private, so a class whose fields are described here has to declare this
// function a friend. Renaming it or moving it to another namespace breaks those declarations.
void DescribeLayouts() {
    DescribeEnum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                      {"MinSize", FitMode::MinSize},
                                      {"PreferredSize", FitMode::PreferredSize}});
    DescribeEnum<GridConstraint>("GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                                    {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                    {"FixedRowCount", GridConstraint::FixedRowCount}});
    DescribeNamespace("Layout")
        .StaticMethod("RebuildNow", &Layout::RebuildNow)
        .StaticMethod("MarkDirty", &Layout::MarkDirty);

    Describe<LayoutElement, UiComponent>("LayoutElement")
        .Field("minSize", &LayoutElement::minSize, &LayoutElement::SetMinSize)
        .Field("preferredSize", &LayoutElement::preferredSize, &LayoutElement::SetPreferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize, &LayoutElement::SetFlexibleSize)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
    Describe<SizeFitter, UiComponent>("SizeFitter")
        .Field("horizontalFit", &SizeFitter::horizontalFit, &SizeFitter::SetHorizontalFit)
        .Field("verticalFit", &SizeFitter::verticalFit, &SizeFitter::SetVerticalFit);
    Describe<LayoutGroup, UiComponent>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Field("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
    Describe<LinearLayout, LayoutGroup>("LinearLayout")
        .Field("spacing", &LinearLayout::spacing, &LinearLayout::SetSpacing)
        .Field("controlWidth", &LinearLayout::controlWidth, &LinearLayout::SetControlWidth)
        .Field("controlHeight", &LinearLayout::controlHeight, &LinearLayout::SetControlHeight)
        .Field("expandWidth", &LinearLayout::expandWidth, &LinearLayout::SetExpandWidth)
        .Field("expandHeight", &LinearLayout::expandHeight, &LinearLayout::SetExpandHeight);
    // Adds no fields: the direction is fixed by the constructor, and the rest belongs to
    // `LinearLayout`.
    Describe<HorizontalLayout, LinearLayout>("HorizontalLayout");
    Describe<VerticalLayout, LinearLayout>("VerticalLayout");
    // `SetConstraintCount` raises anything below 1 to 1, a limit that a direct write to
    // `constraintCount` would skip.
    Describe<GridLayout, LayoutGroup>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize, &GridLayout::SetCellSize)
        .Field("spacing", &GridLayout::spacing, &GridLayout::SetSpacing)
        .Field("startAxis", &GridLayout::startAxis, &GridLayout::SetStartAxis)
        .Field("constraint", &GridLayout::constraint, &GridLayout::SetConstraint)
        .Field("constraintCount", &GridLayout::constraintCount, &GridLayout::SetConstraintCount);
}

static const Bindings kBindings(DescribeLayouts);

}  // namespace Platform
