/*
 * Describes the ball-path components under fixed names, together with the fields and methods that
 * can be reached through them. The names are plain strings, apart from the C++ identifiers:
 * renaming a member leaves its string alone, while changing a string breaks whatever still looks
 * it up.
 */
#include "mahjong/features/ball_paths/auto_ball_path.h"
#include "mahjong/features/ball_paths/balinko_scene_test.h"
#include "mahjong/features/ball_paths/dan_zhu_patn_test.h"
#include "mahjong/features/ball_paths/danzhu_mj_ball.h"
#include "mahjong/features/ball_paths/manual_launchers.h"
#include "platform/core/describe.h"

namespace Halmora {
namespace {

using namespace Platform;

void DescribeHandLaunchers() {
    // What the two launchers below have in common is described once, on the base that they name as
    // their second type.
    Describe<HandLauncher, Component>("HandLauncher")
        .Field("input2", &HandLauncher::input2)
        .Field("Spawn", &HandLauncher::Spawn)
        .Field("TemplateBall", &HandLauncher::TemplateBall);
    Describe<Manual, HandLauncher>("Manual").Field("input1", &Manual::input1).Method("StartShoot", &Manual::StartShoot);
    Describe<DanzhuSnag, HandLauncher>("DanzhuSnag")
        .Field("input1", &DanzhuSnag::input1)
        .Method("StartShoot", &DanzhuSnag::StartShoot)
        .Method("SaveSnags", &DanzhuSnag::SaveSnags);
    // Only the type itself gets a name; none of its members do.
    Describe<Ball01, Component>("Ball01");
}

void DescribeBallPaths() {
    DescribeHandLaunchers();
    Describe<DanzhuMjBall, Component>("DanzhuMjBall").Field("TimeOut", &DanzhuMjBall::TimeOut);
    // `ballStartList` is left out because `OnStart` fills it. `SaveTemplate` does nothing, but
    // stays listed since scenes name it.
    Describe<AutoBallPath, Component>("AutoBallPath")
        .Field("TemplateBall", &AutoBallPath::TemplateBall)
        .Field("BallParent", &AutoBallPath::BallParent)
        .Field("startTransList", &AutoBallPath::startTransList)
        .Field("endTransList", &AutoBallPath::endTransList)
        .Method("AutoShoot", &AutoBallPath::AutoShoot)
        .Method("Shoot", &AutoBallPath::Shoot)
        .Method("SaveTemplate", &AutoBallPath::SaveTemplate);
    // `OnCreate` looks this reference up and overwrites what it held, so it is described as state
    // and not as a field to fill in.
    Describe<b_test, Component>("b_test").State("rigid", &b_test::rigid);
    // The delay and the quota are fields, but `ball_index` is not, as each drop moves it on.
    Describe<BalinkoSceneTest, Component>("BalinkoSceneTest")
        .Field("RootNode", &BalinkoSceneTest::RootNode)
        .Field("btntest", &BalinkoSceneTest::btntest)
        .Field("btntest1", &BalinkoSceneTest::btntest1)
        .Field("ball_1", &BalinkoSceneTest::ball_1)
        .Field("time", &BalinkoSceneTest::time)
        .Field("path_max", &BalinkoSceneTest::path_max)
        .Method("Save", &BalinkoSceneTest::Save)
        .Method("json2change", &BalinkoSceneTest::json2change);
    Describe<DanZhuPatnTest, Component>("DanZhuPatnTest")
        .Field("TemplateBall", &DanZhuPatnTest::TemplateBall)
        .Field("Spawn", &DanZhuPatnTest::Spawn)
        .Field("Spawn_1", &DanZhuPatnTest::Spawn_1)
        .State("BallList", &DanZhuPatnTest::BallList)
        .Method("AutoStart", &DanZhuPatnTest::AutoStart)
        .Method("Shoot", &DanZhuPatnTest::Shoot)
        .Method("Save", &DanZhuPatnTest::Save)
        .Method("SaveTemplate", &DanZhuPatnTest::SaveTemplate);
}

// Nothing else refers to `DescribeBallPaths`, so without this object none of these types would be
// described.
const Bindings kBindings(DescribeBallPaths);

}  // namespace
}  // namespace Halmora
