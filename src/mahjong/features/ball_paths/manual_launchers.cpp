/*
 * Fires single balls by hand at an angle and strength read from the inputs, and records a ball's
 * position and rotation on every update until a contact ends the trace.
 */
#include "mahjong/features/ball_paths/manual_launchers.h"

#include "framework/core/logging.h"
#include "mahjong/features/ball_paths/launching.h"
#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;

// The text is parsed first, so a bad strength leaves `forceVector` as it was and makes no ball.
// `Turned` goes counter-clockwise, hence the minus: {1, 0} with 90 degrees fires straight down.
void HandLauncher::Fire(Vec2 direction, float degrees) {
    const std::optional<float> strength = TryParse<float>(input2->Text());
    if (!strength) return;
    forceVector = Turned(direction, -degrees);
    const Ref<SceneObject> ball = Instantiate(TemplateBall, Spawn, Keep::World);
    ball->SetLocalPosition({});
    Launch(*ball, forceVector * *strength);
}

void DanzhuSnag::StartShoot() {
    if (const std::optional<float> degrees = TryParse<float>(input1->Text())) Fire({1, 0}, *degrees);
}

void Ball01::OnUpdate() {
    // Scaling before the floor keeps two decimals: 1.237 becomes 123, and -1.237 becomes -124.
    posX.push_back(FloorToInt(Node()->LocalPosition().x * 100));
    posY.push_back(FloorToInt(Node()->LocalPosition().y * 100));
    rot.push_back(FloorToInt(Node()->LocalEulerAngles().z * 100));
}

void Ball01::OnContactBegin2D(const Collision2D& collision) {
    if (!collision.node->Name().starts_with("left")) return;
    for (const std::vector<int>* trace : {&posX, &posY, &rot})
        VelKit::VAZizev::Log(fmt::format("{}", fmt::join(*trace, ", ")));
    Destroy(Node());
}

}  // namespace Halmora
