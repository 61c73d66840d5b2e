/*
 * Fills a table of launches on start, by stepping along seven starts and pairing each position
 * with strengths and angles, and then plays it. One routine launches the table in order, or a
 * single entry is picked at random. Either way the new ball is registered with the path manager
 * and carries the launch it came from.
 */
#include "mahjong/features/ball_paths/auto_ball_path.h"

#include "mahjong/features/ball_paths/ball_path_manager.h"
#include "mahjong/features/ball_paths/danzhu_mj_ball.h"
#include "mahjong/features/ball_paths/launching.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace Halmora {

using namespace Platform;

namespace {
constexpr int kSlopedStarts = 6;
constexpr int kPositionsPerStart = 5;
}  // namespace

void AutoBallPath::OnCreate() { UseRecordingFrameRate(); }

void AutoBallPath::OnStart() {
    for (int index = 0; index < kSlopedStarts; ++index) AddSlopedStart(index);
    AddLastStart();
}

void AutoBallPath::AddSlopedStart(int index) {
    const Vec2 first = At(startTransList, index)->LocalPosition();
    const Vec2 last = At(endTransList, index)->LocalPosition();
    const int width = Truncate(last.x - first.x);
    const float slope = width == 0 ? 0 : (last.y - first.y) / static_cast<float>(width);
    // Below a width of 5 this is 0, but then the loop stops after offset 0, which does not divide
    // by it.
    const int fifth = width / kPositionsPerStart;

    for (int offset = 0; offset <= width; offset += 5) {
        // Rounds up. With a width of 100 a fifth is 20, so offsets 0 to 20 give position 1, 25
        // gives 2 and 100 gives 5. The last offset is at most five fifths, so the result stays
        // within 5.
        const int position = offset == 0 ? 1 : (offset + fifth - 1) / fifth;
        const Vec2 spawnPos = first + Vec2(1, slope) * static_cast<float>(offset);
        // Thirty strengths with eighteen angles each make 540 launches for every offset.
        for (int strength = 200; strength <= 490; strength += 10) {
            AddAngles(index * kPositionsPerStart + position, spawnPos, index + 1, strength);
        }
    }
}

void AutoBallPath::AddLastStart() {
    const Vec2 first = At(startTransList, kSlopedStarts)->LocalPosition();
    const int width = Truncate(At(endTransList, kSlopedStarts)->LocalPosition().x - first.x);
    for (int offset = 0; offset <= width; offset += 10) {
        const Vec2 spawnPos = first + Vec2(offset, 0);
        // This start is level: the height of its end marker is ignored, and the sign of x alone
        // picks the position.
        AddAngles(spawnPos.x < 0 ? 31 : 32, spawnPos, kSlopedStarts + 1, 300);
    }
}

void AutoBallPath::AddAngles(int startPos, Vec2 spawnPos, int from, int strength) {
    for (int angle = 45; angle <= 130; angle += 5) {
        const Vec2 force = Turned({-1, 0}, static_cast<float>(angle)) * static_cast<float>(strength);
        ballStartList.push_back({startPos, spawnPos, from, angle, strength, force});
    }
}

void AutoBallPath::AutoShoot() {
    // Without this, a second call would run two walks through the table at once.
    launching.Stop();
    launching = StartRoutine(LaunchAll());
}

void AutoBallPath::Shoot() { LaunchOne(At(ballStartList, Random::Range(0, static_cast<int>(ballStartList.size())))); }

Routine AutoBallPath::LaunchAll() {
    // An index stays usable if the public list grows between two frames, where an iterator might
    // not.
    for (size_t index = 0; index < ballStartList.size(); ++index) {
        LaunchOne(ballStartList[index]);
        co_await NextFrame();
    }
}

void AutoBallPath::LaunchOne(const BallStartInfo& launch) {
    const Ref<SceneObject> ball = Instantiate(TemplateBall, BallParent);
    // The position comes from the start markers' local positions, so `BallParent` has to share
    // their coordinate space.
    ball->SetLocalPosition({launch.spawnPos, 0});
    BallPathManager::Instance()->AddBallObj(ball);
    Launch(*ball, launch.force);
    ball->GetComponent<DanzhuMjBall>()->StartInfo = launch;
}

}  // namespace Halmora
