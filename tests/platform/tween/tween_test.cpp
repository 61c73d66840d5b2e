/*
 * Checks the easing curves at fixed points, then plays tweens and sequences on scene objects by
 * running frames. Callbacks count completions or record positions, so the tests can tell a tween
 * that ended by itself or was completed early from one that was killed, and see that it reported
 * once.
 */
#include <gmock/gmock.h>

#include "platform/tween/tweens.h"
#include "support/frames.h"
#include "support/logged.h"

namespace Platform {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

TEST(Easing, RunsFromZeroToOneThroughTheStandardCurves) {
    for (int curve = 0; curve <= 31; ++curve) {
        EXPECT_NEAR(Eased(static_cast<Ease>(curve), 0), 0, 1e-6) << curve;
        EXPECT_NEAR(Eased(static_cast<Ease>(curve), 1), 1, 1e-6) << curve;
    }
    // Worked at a quarter: QuadOut is 1 - 0.75 * 0.75 = 0.4375 and CubicInOut is 4 * 0.25 * 0.25 *
    // 0.25 = 0.0625. The unknown curve 99 gives the QuadOut value.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::SineOut, 0.382683f},   {Ease::QuadOut, 0.4375f},      {Ease::CubicInOut, 0.0625f},
        {Ease::ExpoIn, 0.005524f},    {Ease::CircOut, 0.661438f},    {Ease::BackInOut, -0.099682f},
        {Ease::BounceOut, 0.472656f}, {Ease::ElasticOut, 0.911612f}, {static_cast<Ease>(99), 0.4375f},
    };
    for (const auto& [ease, expected] : atAQuarter) {
        const float overshoot = ease == Ease::ElasticOut ? 1 : kDefaultOvershoot;
        EXPECT_NEAR(Eased(ease, 0.25f, overshoot), expected, 1e-5) << static_cast<int>(ease);
    }
}

TEST(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
    const auto object = SceneObject::Create();
    object->SetActive(false);
    int completions = 0;
    const auto tween = Tweens::LocalMove(object, {0.3f, 0, 0}, 0.2f)->SetEase(Ease::Linear)->SetDelay(0.1f);
    tween->OnComplete([&] { ++completions; });

    RunFrames(2);
    object->SetLocalPosition({0.1f, 0, 0});
    RunFrames(8);
    // Ten frames cover the delay of 0.1 s and half the duration, so x is midway between 0.1 and
    // 0.3. A start read at creation would have given 0.15.
    EXPECT_NEAR(object->LocalPosition().x, 0.2f, 1e-5);

    tween->Pause();
    RunSeconds(1);
    tween->Resume();
    RunFrames(5);
    EXPECT_EQ(object->LocalPosition().x, 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);

    // A negative duration puts the object at its end value in the next frame.
    Tweens::Property(object, "localScale", Vec3(4), -1);
    RunFrames();
    EXPECT_EQ(object->LocalScale(), Vec3(4));
}

TEST(Tweens, EndByKillOrWithTheirTarget) {
    const Testing::Logged logged;
    const auto object = SceneObject::Create();
    int completions = 0;
    const auto start = [&] { return Tweens::Scale(object, Vec3(2), 1)->OnComplete([&] { ++completions; }); };

    start()->Kill();
    RunSeconds(2);
    EXPECT_EQ(object->LocalScale(), Vec3(1));

    start();
    Tween::KillAllOf(object, true);
    EXPECT_EQ(object->LocalScale(), Vec3(2));

    const auto sequence = Tweens::NewSequence()->AppendInterval(1)->Append(start());
    start();
    DestroyNow(object);
    RunSeconds(3);
    EXPECT_FALSE(sequence);
    // The one completion comes from KillAllOf, whose true finishes the tweens first; neither Kill
    // nor the loss of the target calls OnComplete.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(logged.Errors(), testing::IsEmpty());
}

TEST(Tweens, MayBeCompletedFromTheirOwnUpdate) {
    const auto object = SceneObject::Create();
    int completions = 0;
    Tweens::LocalMove(object, {10, 0, 0}, 5)->OnUpdate([&] { Tween::KillAllOf(object, true); })->OnComplete([&] {
        ++completions;
    });
    RunFrames(2);
    EXPECT_EQ(object->LocalPosition().x, 10);
    EXPECT_EQ(completions, 1);
}

TEST(Sequences, PlayTheirStepsInOrderEachTimeRound) {
    const auto object = SceneObject::Create();
    std::vector<float> seen;
    const auto sequence = Tweens::NewSequence();
    const Callback look = [&] {
        seen.push_back(object->LocalPosition().x + object->LocalScale().x);
        if (seen.size() == 4) sequence->Kill();
    };
    sequence->Append(Tweens::LocalMove(object, {10, 0, 0}, 0.05f))->AppendCallback(look);
    // The scale goes from 1 to 1, so a record is x + 1: 11 after the first move, 21 after the
    // second. At 0.07 s it outlasts the move it joins, and the next callback has to follow both.
    sequence->Append(Tweens::LocalMove(object, {20, 0, 0}, 0.05f))->Join(Tweens::Scale(object, Vec3(1), 0.07f));
    sequence->AppendCallback(look)->SetLoops(Tween::kForEver);

    RunSeconds(1);
    EXPECT_THAT(seen, testing::ElementsAre(11, 21, 11, 21));
}

}  // namespace
}  // namespace Platform
