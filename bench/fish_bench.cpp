/*
 * Times moving 300 fish along their paths, and testing 100 bullets against them, each beside plain
 * code on flat structs. Every run builds its own Shoal, which holds the table, the paths and the
 * fish. The plain sides copy from it what they need: a path and start tick for moving, a position
 * and visibility for hitting. The two moving benchmarks shift the start ticks by the same pattern.
 */
#include "fishing/shell/utils.h"
#include "fishing/table/fish/fish_targets.h"
#include "harness.h"
#include "platform/core/random.h"
#include "support/fishing_table.h"

namespace {

using namespace Platform;
using namespace Fish;
using Fish::Path;

constexpr int kFish = 300;
constexpr int kBullets = 100;
constexpr int kPaths = 12;

/// A table whose fish are spread over twelve wavy paths, of six points each. They take some minutes to cross it, so
/// that none leaves while the real clock runs.
struct Shoal {
    Shoal() {
        std::string paths;
        for (int id = 0; id < kPaths; ++id) {
            std::string points, handles;
            for (int k = 0; k < 6; ++k) {
                // Points run from x 1168 down to -32, and every second one has a y greater by 80:
                // path 0 alternates between 60 and 140, path 11 between 500 and 580.
                const int x = 1168 - 240 * k, y = 60 + 40 * id + k % 2 * 80;
                points += fmt::format("{},{},0;", x, y);
                // Each point gets two handles at its own height, 80 to either side: 1248,60 and
                // 1088,60 for the first point of path 0.
                handles += fmt::format("{},{},{},{};", x + 80, y, x - 80, y);
            }
            paths += fmt::format("{}|wave|{}|{}|4;4;4;4;4\n", id, points, handles);
        }
        table.LoadPaths(paths);

        Utils::SetServerTime(2000, 1000);
        for (int id = 0; id < kFish; ++id) {
            fishes.push_back(table.AddFish());
            // Each path gets 25 of the 300 fish, and neighbours on one path are passed values 11.4
            // apart as the fifth argument.
            fishes.back()->Init(nullptr, 1100, id, id % kPaths, 1000 - 0.95 * id, 0, false, nullptr);
        }
    }
    ~Shoal() { Screen::Resize(screen.x, screen.y); }

    // Declared before the table, since members are initialised in this order and the size must be
    // noted before the table is built.
    glm::ivec2 screen = Screen::Size();
    Testing::FishingTable table;
    std::vector<Ref<FishNode>> fishes;
};

/// Many frames of a benchmark fit in one tick, and a fish that stays where it is costs less. So each frame also puts
/// the path clocks forward by this much, and every hundredth puts them back.
int64_t MillisecondsOf(int frame) { return frame % 100 == 99 ? -99 * 25 : 25; }

void MoveFish(benchmark::State& state) {
    const Shoal shoal;
    for (int frame = 0; auto _ : state) {
        // Frames 0 to 98 give 25 each, 2475 in all, and frame 99 gives -2475, so the start ticks
        // are back after each hundred frames.
        const int64_t milliseconds = MillisecondsOf(frame++);
        Clock::BeginFrame(0);
        for (const Ref<FishNode>& fish : shoal.fishes) {
            // An earlier start means more time spent on the path, so subtracting moves the fish
            // forward.
            fish->controller->beginMovingTick -= milliseconds;
            fish->controller->OnUpdate();
        }
    }
}

struct PlainSwimmer {
    // Borrowed from the fish's controller, so the shoal must outlive the swimmer.
    const Path* route;
    int64_t beginTick;
    std::vector<Vec2> edges{{-0.5f, 0}, {0.5f, 0}};
    Vec2 position;
    float heading = 0;
    bool isInScreen = false;

    void Place(int64_t tick) {
        const float time = static_cast<float>(tick - beginTick) / 1000;
        // Ends at the leg where times[i] <= time < times[i + 1]. A time on a boundary belongs to
        // the later leg.
        size_t i = 0;
        while (i + 1 < route->times.size() && route->times[i + 1] <= time) ++i;
        // Past the last point the swimmer keeps its position, heading and visibility.
        if (i + 1 == route->times.size()) return;

        const float share = (time - route->times[i]) / (route->times[i + 1] - route->times[i]);
        position = Lerp(Vec2(route->path[i]), Vec2(route->path[i + 1]), share);
        float turn = route->angles[i + 1] - route->angles[i];
        // Takes the short way round: from 350 to 10 degrees the difference of -340 becomes 20.
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        heading = route->angles[i] + share * turn;

        const Vec2 across(std::cos(heading * kDegToRad), std::sin(heading * kDegToRad));
        // Each edge is turned by the heading: x runs along `across`, y at a right angle to it. One
        // edge on the screen is enough.
        isInScreen = std::ranges::any_of(edges, [&](Vec2 edge) {
            return Position::CheckInScreenView(position + edge.x * across + edge.y * Vec2(-across.y, across.x));
        });
    }
};

void MovePlainFish(benchmark::State& state) {
    const Shoal shoal;
    std::vector<PlainSwimmer> swimmers;
    for (const Ref<FishNode>& fish : shoal.fishes) {
        swimmers.push_back({fish->controller->wave.get(), fish->controller->beginMovingTick});
    }
    for (int frame = 0; auto _ : state) {
        const int64_t milliseconds = MillisecondsOf(frame++);
        const int64_t tick = Utils::Tick();
        for (PlainSwimmer& swimmer : swimmers) {
            swimmer.beginTick -= milliseconds;
            swimmer.Place(tick);
        }
        benchmark::DoNotOptimize(swimmers.data());
        benchmark::ClobberMemory();
    }
}

std::vector<Vec2> ScatteredBullets() {
    // A fixed seed gives both sides the same bullets in every run.
    Random::Seed(1);
    std::vector<Vec2> bullets(kBullets);
    for (Vec2& bullet : bullets) bullet = {Random::Range(-5.f, 5.f), Random::Range(-3.f, 3.f)};
    return bullets;
}

void HitFish(benchmark::State& state) {
    const Shoal shoal;
    const std::vector<Vec2> bullets = ScatteredBullets();
    FishTargets targets;
    for (auto _ : state) {
        size_t count = 0;
        // Gathering is timed with the hits, whereas the plain side builds its list once before the
        // loop.
        targets.Gather(shoal.fishes);
        for (const Vec2& bullet : bullets) count += targets.Hits(bullet).size();
        benchmark::DoNotOptimize(count);
    }
}

struct PlainTarget {
    struct Circle {
        Vec2 center;
        float sqrRadius;
    };

    bool IsHitAt(Vec2 point) const {
        return isAlive && isInScreen && std::ranges::any_of(circles, [&](const Circle& circle) {
                   // Comparing squared lengths spares a square root. The 0.25 given below means a
                   // radius of 0.5, and a bullet exactly that far away still hits.
                   return SquaredLength(circle.center - point) <= circle.sqrRadius;
               });
    }

    bool isAlive;
    bool isInScreen;
    std::vector<Circle> circles;
};

void HitPlainFish(benchmark::State& state) {
    const Shoal shoal;
    std::vector<PlainTarget> targets;
    for (const Ref<FishNode>& fish : shoal.fishes) {
        targets.push_back({true, fish->controller->isInScreen, {{fish->Node()->Position(), 0.25f}}});
    }
    const std::vector<Vec2> bullets = ScatteredBullets();
    for (auto _ : state) {
        size_t count = 0;
        for (const Vec2& bullet : bullets) {
            for (const PlainTarget& fish : targets) count += fish.IsHitAt(bullet);
        }
        benchmark::DoNotOptimize(count);
    }
}

const Bench::Ratio kMove("fish.move", 3, MoveFish, MovePlainFish);
const Bench::Ratio kHit("fish.hit", 2, HitFish, HitPlainFish);

}  // namespace
