#pragma once

#include "platform/script/lua_state.h"

namespace Platform {

/// Raises a state's `Runtime.Update`, `Runtime.LateUpdate` and `Runtime.FixedStep`. It idles without an open state.
class LuaPump : public Component {
public:
    Ref<LuaState> state;

    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void Raise(const char* event) const;
};

}  // namespace Platform
