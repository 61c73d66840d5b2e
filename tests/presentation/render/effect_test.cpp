/*
 * Checks the upkeep of a running effect by comparing render statistics before and after waits of
 * 40 frames.
 */
#include "presentation/render/effect_test.h"

#include "platform/render/render_stats.h"

namespace Halmora {

void EffectTest::ExpectTidy(const Ref<Component>& effect) {
    constexpr int kFramesToEmptyPool = 40;
    const RenderStats& stats = RenderStats::Current();
    // The first two frames may still make what the effect keeps, so counting starts after them.
    RunFrames(2);
    const int64_t made = stats.gpuObjectsMade;
    RunFrames(kFramesToEmptyPool);
    EXPECT_EQ(stats.gpuObjectsMade, made);

    DestroyNow(effect);
    RunFrames(kFramesToEmptyPool);
    EXPECT_EQ(stats.liveRenderTextures, camera->rendersDepthTexture ? 2 : 1) << "The screen, and the camera's depth";
}

}  // namespace Halmora
