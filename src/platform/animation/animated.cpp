#include "platform/animation/animated.h"

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/scene/frame_loop.h"

namespace Platform {
namespace {

struct Member {
    Component* component;  ///< Null where one has left.
    Animated* animated;
};

/// In the order they joined.
std::vector<Member>& Members() {
    static Lasting<std::vector<Member>> members;
    return *members;
}

}  // namespace

void Animated::JoinFrames(Component& self) {
    [[maybe_unused]] static const auto& phase = FrameLoop::On(FramePhase::Animation) += &AdvanceAll;
    if (slot >= 0) return;
    slot = static_cast<int>(Members().size());
    Members().push_back({&self, this});
}

void Animated::LeaveFrames() {
    if (slot >= 0) Members()[std::exchange(slot, -1)] = {};
}

void Animated::AdvanceAll() {
    std::vector<Member>& members = Members();
    if (std::erase_if(members, [](const Member& member) { return !member.component; }) > 0) {
        for (int slot = 0; const Member& member : members) member.animated->slot = slot++;
    }
    // Those that join meanwhile wait for the next frame, so one that switches itself off and on cannot hold this one.
    for (size_t index = 0, count = members.size(); index < count; ++index) {
        const Member member = members[index];
        if (const Ref<Component> keptAlive = member.component) {
            Guard("animating", [&] { member.animated->Advance(Clock::DeltaTime()); });
        }
    }
}

}  // namespace Platform
