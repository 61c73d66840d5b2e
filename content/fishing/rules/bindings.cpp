/*
 * Describes the rules' component classes to the platform, each under a text name and with its base
 * class. The entry class finds a class by that name when content asks for a behaviour, so the
 * names here must match those in the content.
 */
#include "login_scene.h"
#include "platform/core/describe.h"
#include "table/fish_guide.h"
#include "table/gunner.h"
#include "table/rewards.h"
#include "table/table.h"

namespace HotGame {
namespace {

using namespace Platform;

void DescribeRules() {
    Describe<Behaviour, Component>("HotGame.Behaviour").State("host", &Behaviour::host);
    Describe<LoginScene, Behaviour>("HotGame.LoginScene");
    Describe<Table, Behaviour>("HotGame.Table");
    Describe<Shoal, Behaviour>("HotGame.Shoal");
    Describe<Bullets, Behaviour>("HotGame.Bullets");
    Describe<Seats, Behaviour>("HotGame.Seats");
    Describe<Gunner, Behaviour>("HotGame.Gunner");
    Describe<Rewards, Behaviour>("HotGame.Rewards");
    Describe<FishGuide, Behaviour>("HotGame.FishGuide");
}

const Bindings kBindings(DescribeRules);

}  // namespace
}  // namespace HotGame
