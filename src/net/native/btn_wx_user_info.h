#pragma once

#include "net/vocabulary.h"
#include "platform/scene/component.h"

namespace Halmora {

/// The social app's user-info button. While enabled, it hands the host's "WxUserInfoCallBack" to its callback.
class BtnWxUserInfo : public Platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Delegate<void(const std::string& text)> m_callback;
    bool m_isnotdestroy = false;

private:
    void runUserInfoCallBack(Args args);
};

}  // namespace Halmora
