/*
 * Registers GameView's three root objects under text names, by handing the describing function to
 * a constant that is constructed at namespace scope.
 */
#include "fishing/table/space/game_view.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeTableRoots() {
    Describe<GameView, Component>("GameView")
        .Field("fishRoot", &GameView::fishRoot)
        .Field("bulletRoot", &GameView::bulletRoot)
        .Field("lockRoot", &GameView::lockRoot);
}

const Bindings kBindings(DescribeTableRoots);

}  // namespace
}  // namespace Fish
