#include "net/native/btn_wx_user_info.h"

#include "framework/core/logging.h"
#include "framework/events/notification.h"

namespace Halmora {

using namespace VelKit;

void BtnWxUserInfo::OnEnable() {
    Notification::Listen("WxUserInfoCallBack", {this, &BtnWxUserInfo::runUserInfoCallBack}, Ref(this));
}

void BtnWxUserInfo::OnDisable() { Notification::RemoveAll(Ref(this)); }

void BtnWxUserInfo::runUserInfoCallBack(Args args) {
    VAZizev::Log("BtnWxUserInfo   runUserInfoCallBack   ");
    if (m_callback) m_callback(args[0].ToString());
}

}  // namespace Halmora
