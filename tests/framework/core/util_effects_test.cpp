/*
 * Builds small particle effects from JSON templates and checks the helpers that measure an
 * effect's length and change the texture and particle count of a flying item. The changes are made
 * to one effect while a second one shows that nothing spills over.
 */
#include <gtest/gtest.h>

#include "framework/core/util.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/scene/template.h"
#include "support/frames.h"
#include "support/logged.h"

using namespace Platform;
using VelKit::Util;

namespace {

// The fields are spliced into the ParticleSystem component of the template; doubled braces are
// literal ones to the formatter.
Ref<SceneObject> Effect(std::string_view fields) {
    const std::string json =
        fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}, "ParticleRenderer": {{}}}}}})", fields);
    return Instantiate(ReadTemplate(ParseJson(json), "effect"));
}

TEST(ParticleSystemLength, IsThatOfTheLongestEmitter) {
    // Each case is a child of a root that lasts 1 second. A looping emitter gives -1, but not when
    // its emission is off, which leaves the root's 1. With emission over time, delay 1 + duration
    // 4 gives 5; with a rate of 0, delay 1 + lifetime 2 gives 3.
    const std::pair<std::string_view, float> cases[] = {
        {R"("loop": true)", -1},
        {R"("loop": true, "emissionEnabled": false)", 1},
        {R"("loop": false, "startDelay": 1, "duration": 4, "startLifetime": 2)", 5},
        {R"("loop": false, "startDelay": 1, "duration": 4, "startLifetime": 2, "rateOverTime": 0)", 3}};
    for (const auto& [fields, length] : cases) {
        const auto root = Effect(R"("loop": false, "duration": 1, "startLifetime": 1)");
        Effect(fields)->SetParent(root);
        EXPECT_EQ(Util::ParticleSystemLength(root), length) << fields;
    }
}

TEST(ItemFly, ChangesOnlyItsOwnEffect) {
    const Testing::Logged logged;
    // The first effect has a burst whose count can be changed from 30 to 4. The second has none,
    // so setting its count ends in the warning expected below.
    const auto item = Effect(R"("rateOverTime": 0, "bursts": [{"count": 30}])"), other = Effect("");
    const Ref<Texture> coin = Make<PixelTexture>();
    Util::UpdateItemFlyTexture(item, coin);
    Util::UpdateItemFlyCount(item, 4);
    Util::UpdateItemFlyCount(other, 4);
    Testing::RunFrames();
    EXPECT_EQ(item->GetComponent<ParticleSystem>()->ParticleCount(), 4);
    EXPECT_TRUE(item->GetComponent<Renderer>()->SharedMaterial()->MainTexture() == coin);
    // Fails if the new texture were put on a material that both effects share.
    EXPECT_FALSE(other->GetComponent<Renderer>()->SharedMaterial()->MainTexture() == coin);
    EXPECT_EQ(logged.Warnings(), std::vector<std::string>{"No bursts found in the ParticleSystem!"});
}

}  // namespace
