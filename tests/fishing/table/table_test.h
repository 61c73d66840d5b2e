#pragma once

#include <gtest/gtest.h>

#include "fishing/shell/event_center.h"
#include "fishing/shell/utils.h"
#include "fishing/table/actions/action_manager.h"
#include "platform/scene/frame_loop.h"
#include "support/fishing_table.h"
#include "support/logged.h"

namespace Testing {

using namespace Platform;
using namespace Fish;
using Fish::Path;

using Texts = std::vector<std::string>;

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 2e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
}

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 2e-3f) {
    return Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

/// A table on a stepped clock, 100 seconds after its server started, with the actions pumped as the shell does it.
class TableTest : public testing::Test {
protected:
    static constexpr double kServerStart = 1'700'000'000;
    static constexpr double kNow = 100;

    /// Both cross the middle of the screen at one view unit a second, from x = 7 to -7 and back.
    static constexpr int kLeftward = 1;
    static constexpr int kRightward = 2;

    TableTest() {
        Clock::UseSteppedTime(1'650'000'000'000);
        Utils::SetServerTime(kServerStart + kNow, kServerStart);
        FrameLoop::On(FramePhase::Input) += &GActionManager::Update;
        table.LoadPaths(
            "1|left|1268,320,0;-132,320,0|0,0,801.333,320;334.667,320,0,0|100\n"
            "2|right|-132,320,0;1268,320,0|0,0,334.667,320;801.333,320,0,0|100\n");
    }
    ~TableTest() override { FrameLoop::On(FramePhase::Input) -= &GActionManager::Update; }

    /// In frames of a quarter second, which add up exactly.
    static void Pass(double seconds) {
        for (; seconds > 0; seconds -= 0.25) FrameLoop::Step(std::min(seconds, 0.25));
    }

    /// Fish 7, which entered its path so many seconds ago.
    Ref<FishNode> Swimming(double seconds, int kind = 1100, int path = kLeftward) {
        const Ref<FishNode> fish = table.AddFish();
        fish->Init(nullptr, kind, 7, path, Utils::GetServerTimeElapse() - seconds, 0, false, nullptr);
        return fish;
    }

    /// From now on the event shows in `heard`, with its arguments.
    void Hear(const std::string& event) {
        EventCenter::Listen(event, [this, event](Args arguments) {
            heard.push_back(event);
            for (const Value& argument : arguments) heard.back() += " " + argument.ToString();
        });
    }

    /// At (0, 0, -10), seeing 10 units up and down at z = 0.
    static Ref<Camera> AddPerspectiveCamera() {
        const auto camera = SceneObject::Create("perspective")->AddComponent<Camera>();
        camera->Node()->SetLayer(Layers::Number("Perspective"));
        camera->Node()->SetPosition({0, 0, -10});
        camera->fieldOfView = 90;
        return camera;
    }

    FishingTable table;
    Logged logged;
    Texts heard;
};

}  // namespace Testing
