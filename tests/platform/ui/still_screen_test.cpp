/*
 * Renders a crowded screen until it has settled, then steps one more frame in which nothing
 * changes. That frame may draw, but must not allocate or upload meshes or textures. The allocation
 * counter is shared, so it is reset right before the step.
 */
#include "platform/render/render_stats.h"
#include "platform/scene/frame_loop.h"
#include "support/allocations.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace Testing;

namespace {

struct StillScreen : PixelTest {
    StillScreen() : PixelTest(1280, 720) {}
};

TEST_F(StillScreen, TakesFewDrawsAndRebuildsAndAllocatesNothing) {
    SKIP_UNLESS_ALLOCATIONS_ARE_COUNTED();
    AddPixelCamera();
    AddCrowdedScreen(AddRootCanvas()->Node());
    Shoot();
    Shoot();
    EXPECT_GT(CountPixels(kWhite, 0.3f), 150 * 30);
    // The threshold is 612,000 of the 921,600 pixels, which guards against passing on an empty
    // picture.
    EXPECT_GT(CountPixels(kTileColor), 150 * 80 * 68 * 3 / 4) << "every image shows";

    const RenderStats before = RenderStats::Current();
    // A count above zero also proves that the counter works; otherwise the zero below would mean
    // nothing.
    ASSERT_GT(std::exchange(allocations, 0), 0);
    FrameLoop::Step(0.02);
    // Compared at once, before the later assertions can allocate anything themselves.
    EXPECT_EQ(allocations, 0);
    const RenderStats& after = RenderStats::Current();
    EXPECT_THAT(after.drawCalls - before.drawCalls, testing::AllOf(testing::Ge(2), testing::Le(10)));
    EXPECT_EQ(after.meshUploads, before.meshUploads);
    EXPECT_EQ(after.textureUploads, before.textureUploads);
}

}  // namespace
