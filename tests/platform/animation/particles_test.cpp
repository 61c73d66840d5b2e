/*
 * Steps particle systems and checks how many particles live, where they are and which pixels they
 * cover. Emitter builds a system from JSON fields; the counting test advances it directly, while
 * the flight and attractor tests run frames and the pixel tests shoot an image.
 */
#include "platform/animation/particles/particle_attractor.h"
#include "stage.h"
#include "support/frames.h"
#include "support/pixels.h"

using namespace Platform;
using namespace Testing;

namespace {

Ref<ParticleSystem> Emitter(std::string_view fields) {
    return Stage(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))
        ->GetComponent<ParticleSystem>();
}

TEST(Particles, AreEmittedOnTimeWhateverTheStep) {
    // A rate of 10.2 gives 20.4 particles in two seconds, far enough from a whole number that
    // rounding over 100 steps does not change the count. In the burst row the cycle of 0.9 starts
    // at 0, 0.9 and 1.8, for 3 * 3 particles, and passes its 0.5 twice, for 2 more.
    const std::pair<std::string_view, int> aliveAtTwoSeconds[] = {
        {R"("rateOverTime": 10.2)", 20},
        {R"("rateOverTime": 10.2, "startDelay": 1)", 10},
        {R"("rateOverTime": 10.2, "simulationSpeed": 0.5)", 10},
        {R"("rateOverTime": 10.2, "startLifetime": 0.5)", 5},
        {R"("rateOverTime": 10.2, "duration": 1, "loop": false)", 10},
        {R"("rateOverTime": 1000, "maxParticles": 7)", 7},
        {R"("rateOverTime": 0, "duration": 0.9, "bursts": [{"count": 3}, {"time": 0.5, "count": 1}])", 11},
        {R"("emissionEnabled": false, "bursts": [{}])", 0}};
    for (const auto& [fields, count] : aliveAtTwoSeconds) {
        for (int steps : {1, 100}) {
            const auto system = Emitter(fields);
            for (int step = 0; step < steps; ++step) system->Advance(2.f / steps);
            EXPECT_EQ(system->ParticleCount(), count) << fields << " in " << steps;
        }
    }
}

TEST(Particles, FlyPauseAndPlayAgain) {
    const auto system = Emitter(R"("rateOverTime": 0, "bursts": [{"count": 1}], "loop": false, "duration": 0.1,
        "shapeEnabled": false, "startSpeed": 10, "startLifetime": 2, "acceleration": [2, 0, 0], "worldSpace": true)");
    RunSeconds(0.5);
    system->Node()->SetPosition({100, 0, 0});
    system->Pause();
    RunSeconds(5);
    system->Play();
    RunSeconds(0.5);
    ASSERT_EQ(system->ParticleCount(), 1);
    // The pause adds nothing to the age, so one second has passed: x = 2 * 1 / 2 = 1 and y = 10 *
    // 1 = 10. Being in world space, the particle did not follow the node to x = 100.
    EXPECT_THAT(system->Particles()[0].position, IsAt(1, 10, 0));

    // Brings the age to 2.1, past the lifetime of 2. The system stops by itself, and Play then
    // emits anew from where the node is now.
    RunSeconds(1.1);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    RunFrames();
    EXPECT_NEAR(system->Particles()[0].position.x, 100, 0.01);
}

TEST(Particles, AllReachTheirAttractorSoonerAtAHigherSpeed) {
    for (const auto& [speed, seconds] : {std::pair(1.f, 2.0), std::pair(2.f, 1.0)}) {
        const auto attractor = Stage(R"({"position": [300, 0, 0]})")->AddComponent<ParticleAttractor>();
        attractor->system = Emitter(R"("rateOverTime": 0, "bursts": [{"count": 8}], "startLifetime": 2)");
        attractor->maxSpeed = speed;
        int arrivals = 0;
        attractor->onAttracted += [&] { ++arrivals; };
        RunSeconds(seconds - 0.2);
        EXPECT_EQ(arrivals, 0);
        RunSeconds(0.3);
        EXPECT_EQ(arrivals, 8);
        // At the higher speed the particles have lived 1.1 of their 2 seconds, so it is the
        // arrival that removes them.
        EXPECT_EQ(attractor->system->ParticleCount(), 0);
    }
}

using ParticlePixels = PixelTest;

// The size is 10 * 2 = 20, and the two colours multiply: magenta times red is red.
constexpr std::string_view kOneRedSquare = R"("ParticleSystem": {"rateOverTime": 0, "bursts": [{"count": 1}],
    "startSpeed": 0, "startSize": 10, "sizeOverLife": {"keys": [[0, 2]]}, "startColor": "#ff00ff",
    "colorOverLife": ["#ff0000"]})";

TEST_F(ParticlePixels, FaceTheCameraAndObeyTheSortingOrder) {
    AddPixelCamera();
    Stage(fmt::format(R"({{"position": [30, 30, 0], "rotation": [0, 90, 0],
                          "components": {{{}, "ParticleRenderer": {{"sortingOrder": 1}}}}}})",
                      kOneRedSquare));
    Stage(R"({"position": [40, 30, -1], "components": {"ParticleRenderer": {}, "ParticleSystem":
              {"rateOverTime": 0, "bursts": [{"count": 1}], "startSpeed": 0, "startSize": 20}}})");
    Shoot();
    // Both squares are 20 wide and overlap by 10. The sorting order puts the red one in front
    // though the white one is nearer, so white keeps 10 * 20.
    EXPECT_EQ(CountPixels(kRed), 400);
    EXPECT_EQ(CountPixels(kWhite), 200);
}

TEST_F(ParticlePixels, AreMaskedInACanvas) {
    AddPixelCamera();
    Stage(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
        {{"name": "window", "components": {{"RectTransform": {{"size": [10, 40]}}, "RectMask": {{}}}},
         "children": [{{"name": "sparks", "components": {{{}, "ParticleGraphic": {{}}}}}}]}}]}})",
                      kOneRedSquare));
    Shoot();
    // The mask lets through 10 of the square's 20 columns.
    EXPECT_EQ(CountPixels(kRed), 200);
}

}  // namespace
