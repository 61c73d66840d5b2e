/*
 * Sweeps a board with test balls fired at a series of strengths. A button or `AutoStart` begins
 * the `Sweep` routine, which turns the ranges of a start into strengths, waits for room and fires
 * one ball for each. `BallList` holds the balls that are out and so sets the pace of firing.
 */
#include "mahjong/features/ball_paths/dan_zhu_patn_test.h"

#include "framework/core/logging.h"
#include "mahjong/features/ball_paths/ball_path_manager.h"
#include "mahjong/features/ball_paths/launching.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr int kStarts = 7;
constexpr int kLastSimpleStart = 3;
constexpr size_t kMostBalls = 5;

struct Range {
    int start;
    float first, last;
};

// clang-format off
constexpr Range kRanges[] = {
    {1, 88000, 117200},
    {2, 1173, 1376},
    {3, 1377, 1670},
    {4, 1671, 1676}, {4, 1682.5, 1685.8}, {4, 1696, 1697}, {4, 1698.5, 1702.2}, {4, 1703, 1718},
    {5, 1685.9, 1687.6}, {5, 1697.5, 1698.4}, {5, 1702.3, 1702.8}, {5, 1719, 1730}, {5, 1760, 1765},
    {6, 1747.5, 1748.6}, {6, 1767, 1778}, {6, 1799, 1802}, {6, 1805, 1810}, {6, 1830, 1840},
    {7, 1650, 1660},
};
// clang-format on

float StepOf(const Range& range) {
    if (range.start <= kLastSimpleStart) return 2;
    const float width = range.last - range.first;
    // Narrower ranges get finer steps: 1703 to 1718 is 15 wide and goes by 0.5, while 1702.3 to
    // 1702.8 goes by 0.01. The last start goes by 1 whatever its width.
    return range.start == kStarts || width >= 20 ? 1 : width >= 10 ? 0.5f : width >= 1 ? 0.1f : 0.01f;
}

}  // namespace

std::vector<float> DanZhuPatnTest::StrengthsOf(int start) {
    std::vector<float> strengths;
    for (const Range& range : kRanges) {
        if (range.start != start) continue;
        for (float strength = range.first; strength <= range.last; strength += StepOf(range))
            strengths.push_back(strength);
    }
    return strengths;
}

void DanZhuPatnTest::OnStart() {
    for (int start = 1; start <= kStarts; ++start) {
        Chain<>& clicked = Node()->Get(fmt::format("Button{}", start))->GetComponent<Button>()->clicked;
        clicked.Clear();
        clicked += [self = Ref(this), start] { self->StartFire(start); };
    }
}

void DanZhuPatnTest::AutoStart() {
    isAuto = true;
    StartFire(autoIndex = 1);
}

void DanZhuPatnTest::StartFire(int start) {
    // Balls fired by the stopped sweep stay in `BallList` and still count towards the limit.
    sweep.Stop();
    sweep = StartRoutine(Sweep(start));
}

Routine DanZhuPatnTest::Sweep(int start) {
    for (;; start = ++autoIndex) {
        for (const float strength : StrengthsOf(start)) {
            // Waiting for four or fewer before each shot keeps a sweep to five balls at once.
            co_await UntilAtMost(kMostBalls - 1);
            Shoot(strength);
        }
        if (!isAuto || autoIndex >= kStarts) break;
        // The board empties after each of starts 1 to 3; later starts follow on without a break.
        if (start <= kLastSimpleStart) co_await UntilAtMost(0);
    }
    // A path is kept when its ball lands, so saving has to wait for the last ball.
    co_await UntilAtMost(0);
    isAuto = false;
    autoIndex = 1;
    Save();
}

Routine DanZhuPatnTest::UntilAtMost(size_t balls) {
    // At least one frame passes even when there is room, which keeps two shots out of the same
    // frame. Destroyed balls test false and are dropped here.
    do {
        co_await EndOfFrame();
        std::erase_if(BallList, [](const Ref<SceneObject>& ball) { return !ball; });
    } while (BallList.size() > balls);
}

void DanZhuPatnTest::Shoot(float force) {
    const Ref<SceneObject> ball = BallList.emplace_back(Instantiate(TemplateBall, Spawn, Keep::World));
    ball->SetPosition(Spawn_1->Position());
    VelKit::VAZizev::Log("Fired with the strength {0}", force);
    Launch(*ball, {0, force});
}

void DanZhuPatnTest::Save() { BallPathManager::Instance()->Save(); }

}  // namespace Halmora
