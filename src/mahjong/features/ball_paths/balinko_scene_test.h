#pragma once

#include "platform/core/ordered_map.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

/// Notes the peg that its ball has last left. Pegs are named "ui_ball_" and a number.
struct b_test : Platform::Component, Platform::ContactHandler2D {
    int hit_index = 0;  ///< -1 after anything but a peg, and 0 once it has been read.
    Platform::Ref<Platform::Body2D> rigid;

    void OnCreate() override;
    void OnContactEnd2D(const Platform::Collision2D& collision) override;
};

/// Drops balls over five columns until it has enough trajectories from each into each of nine slots, and writes them
/// into the writable data folder.
class BalinkoSceneTest : public Platform::Component {
public:
    struct Sample {
        float x = 0, y = 0;
        float z = 0;  ///< The angle.
        float w = 0;  ///< The peg just left.
    };
    using Trajectory = std::vector<Sample>;

    Platform::Ref<Platform::SceneObject> RootNode;
    Platform::Ref<Platform::Button> btntest, btntest1;  ///< Start, and print.
    Platform::Ref<Platform::SceneObject> ball_1;
    int ball_index = 0;  ///< The column of the next drop.
    float time = 0.2f;   ///< Between drops.
    int path_max = 10;
    Platform::OrderedMap<std::string, std::vector<Trajectory>> pathList;  ///< By "column_slot".

    void createBall();
    /// Does nothing when there is no such file.
    void Readjson(const std::string& jsonfile);
    /// Writes "path.json".
    void Save();
    /// Turns "path.json" into "path_str.json".
    void json2change();

    void OnCreate() override;
    void OnFixedStep() override;

private:
    struct LiveBall {
        Platform::Ref<b_test> ball;
        int column;
        Trajectory samples;
        std::array<int, 3> hits{};  ///< Of pegs 36, 37 and 38, between which a ball can get stuck.
    };

    static Sample SampleOf(const b_test& ball);
    /// Each tells whether the ball is done with.
    static bool Follow(LiveBall& live);
    bool Land(LiveBall& live);
    void RemoveBalls(const std::function<bool(LiveBall&)>& isDone);

    void DropLater() { CallAfter(time, {this, &BalinkoSceneTest::createBall}); }
    bool IsFull(const std::string& key) const;
    void PrintProgress(const std::string& key) const;
    void PrintAllProgress();

    std::vector<LiveBall> balls;
};

}  // namespace Halmora
