/*
 * Times one step of the action manager over 5000 running moves against a plain loop that advances
 * as many eased moves held in a vector. Both sides use the same curves, delta and step length.
 */
#include "fishing/table/actions/action_manager.h"
#include "harness.h"
#include "platform/core/clock.h"

namespace {

using namespace Platform;
using namespace Fish;

constexpr int kMoves = 5000;
// At this step a move would need 400,000 steps to reach its end.
constexpr float kFrameSeconds = 0.025f;
/// Longer than any run, so that every step is one in mid-flight.
constexpr float kDuration = 10'000;
const Vec2 kDelta(100, 50);

/// The polynomial curves, in turn.
Ease EaseOf(int index) { return static_cast<Ease>(static_cast<int>(Ease::QuadIn) + index % 12); }

void StepActions(benchmark::State& state) {
    const Ref<SceneObject> root = SceneObject::Create();
    for (int i = 0; i < kMoves; ++i) {
        GActionManager::Run(SceneObject::Create("coin", root), GAction::MoveBy(kDuration, kDelta)->Ease(EaseOf(i)));
    }
    Clock::BeginFrame(kFrameSeconds);
    // This first update runs outside the timing, so whatever an action does only on its first step
    // is not measured.
    GActionManager::Update();
    for (auto _ : state) GActionManager::Update();
    // The harness runs each function several times in one process, so the actions and their
    // objects must be gone before the next run.
    GActionManager::ClearAll();
    DestroyNow(root);
}

void StepPlainMoves(benchmark::State& state) {
    struct Move {
        Ease ease;
        float elapsed = 0;
        float duration = kDuration;
        Vec3 start{0};
        Vec3 delta{kDelta, 0};
        Vec3 position{0};
    };
    std::vector<Move> moves;
    for (int i = 0; i < kMoves; ++i) moves.push_back({EaseOf(i)});
    for (auto _ : state) {
        for (Move& move : moves) {
            move.elapsed += kFrameSeconds;
            move.position = move.start + move.delta * Eased(move.ease, Clamp01(move.elapsed / move.duration));
        }
        benchmark::DoNotOptimize(moves.data());
        benchmark::ClobberMemory();
    }
}

const Bench::Ratio kStep("actions.step", 3, StepActions, StepPlainMoves);

}  // namespace
