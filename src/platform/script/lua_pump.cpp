#include "platform/script/lua_pump.h"

#include "platform/core/clock.h"

namespace Platform {

void LuaPump::OnFixedStep() { Raise("FixedStep"); }
void LuaPump::OnUpdate() { Raise("Update"); }
void LuaPump::OnLateUpdate() { Raise("LateUpdate"); }

void LuaPump::Raise(const char* event) const {
    if (state) state->raiseFrameEvent->Call({event, Clock::DeltaTime()});
}

}  // namespace Platform
