#include "login_scene.h"
#include "platform/core/describe.h"

namespace HotGame {
namespace {

using namespace Platform;

void DescribeRules() {
    Describe<Behaviour, Component>("HotGame.Behaviour").State("host", &Behaviour::host);
    Describe<LoginScene, Behaviour>("HotGame.LoginScene");
}

const Bindings kBindings(DescribeRules);

}  // namespace
}  // namespace HotGame
