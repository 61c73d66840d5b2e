/*
 * Runs four mesh effects on a red square and checks both the picture and the GPU object counters.
 * One helper walks each effect through the same cycle: draw the plain square, play, stop, restore,
 * destroy. The counters come from the shared `RenderStats`, so each check depends on the moment
 * its starting value was read.
 */
#include "platform/render/render_stats.h"
#include "presentation/mesh/mesh_blow.h"
#include "presentation/mesh/mesh_fragmentization.h"
#include "presentation/mesh/mesh_vortex.h"
#include "presentation/mesh/mesh_wave.h"
#include "presentation/render/effect_test.h"

namespace Halmora {
namespace {

using namespace MeshFx::Effects;

class MeshPictures : public EffectTest {
protected:
    /// The effect takes a red square's top left corner away, and `Stop` brings it back.
    template <class Effect>
    void ExpectSeenAndTidy(const char* name, const std::function<void(Effect&)>& configure) {
        SCOPED_TRACE(name);
        const RenderStats& stats = RenderStats::Current();
        const auto square = AddSquare(red);
        Shoot();
        // Read after a first `Shoot`, so that what drawing the plain square creates is not blamed
        // on the effect.
        const int live = stats.liveGpuObjects;

        const auto effect = Attach<Effect>(square, configure);
        effect->_isPlayOnStart = false;
        effect->Play();
        RunSeconds(0.5);
        // Half a second in, the effect must have made all it needs: the next five frames and the
        // picture may add nothing to this total.
        const int64_t made = stats.gpuObjectsMade;
        RunFrames(5);
        Shoot();
        EXPECT_THAT(PixelAt(50, 77), IsColor(kBlack));
        EXPECT_EQ(stats.gpuObjectsMade, made);

        effect->Stop(false);
        effect->Restore();
        Shoot();
        // All 1024 pixels must be pure red again, so a slightly displaced or tinted square fails
        // too.
        EXPECT_EQ(CountPixels(kRed), 32 * 32);

        DestroyNow(square->Node());
        RunFrames(2);
        EXPECT_EQ(stats.liveGpuObjects, live);
    }

    Ref<Material> red = Paint(kRed);
};

TEST_F(MeshPictures, EachEffectShowsAndLeavesNoGpuObjectBehind) {
    ExpectSeenAndTidy<MeshWave>("wave", [](auto&) {});
    ExpectSeenAndTidy<MeshBlow>("blow", [](auto& blow) {
        blow.SetBlowsDirection({-1, 0, 1});
        blow.WindPowerMinRate = 0.5f;
    });
    ExpectSeenAndTidy<MeshVortex>("vortex", [](auto& vortex) {
        vortex.Center = {64, 64, 0};
        vortex.Radius = 0.3f;
    });
    ExpectSeenAndTidy<MeshFragmentization>("fragments", [](auto& breaking) { breaking.FragHealth = 0.2f; });
}

}  // namespace
}  // namespace Halmora
