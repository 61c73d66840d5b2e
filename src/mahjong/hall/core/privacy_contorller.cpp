/*
 * Looks up both buttons on creation and attaches their click handlers at the start, which relies
 * on that order. Each click reads the address anew.
 */
#include "mahjong/hall/core/privacy_contorller.h"

#include "framework/core/util.h"
#include "mahjong/hall/core/common_string_cfg.h"

namespace Halmora {

using Platform::Button;
using VelKit::Util;

void PrivacyContorller::OnCreate() {
    privacyBtn = Node()->Get("down/PrivacyBtn")->GetComponent<Button>();
    termsBtn = Node()->Get("down/TermsBtn")->GetComponent<Button>();
}

void PrivacyContorller::OnStart() {
    termsBtn->clicked += [] { Util::OpenURL(CommonStringCfg::ServiceUrl()); };
    privacyBtn->clicked += [] { Util::OpenURL(CommonStringCfg::PolicyUrl()); };
}

}  // namespace Halmora
