#pragma once

#include "framework/vocabulary.h"

namespace VelKit {

/// Where a family of buttons notes its last accepted click, as `Util::GetTime`.
using LastClick = int64_t& (*)();

/// Makes the action, followed by the sound, the only click of the node's button, which is added when it is missing. A
/// click within `interval` seconds of its family's last one is dropped. Does nothing without a node.
void BindDebouncedClick(const Ref<SceneObject>& node, Callback action, float interval, LastClick lastClick,
                        const char* sound);

}  // namespace VelKit
