/*
 * Checks the sign-up form, hands it to the cup manager and closes the window. A flag in the
 * manager remembers that the form stands before the player's first entry, and going back then
 * joins the match.
 */
#include "mahjong/features/cups/qrk_sign_up_vew.h"

#include "mahjong/hall/core/common_tools.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/ui/widgets/input_field.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

// A lower bound: 10 characters are refused, 11 or more pass.
constexpr int kShortestPhoneNumber = 11;

/// Decimal digits with an optional sign, as typed: a blank around them makes no age.
std::optional<int32_t> AgeIn(std::string_view text) {
    const auto isPartOfNumber = [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; };
    return std::ranges::all_of(text, isPartOfNumber) ? TryParse<int32_t>(text) : std::nullopt;
}

}  // namespace

void QRKSignUpVew::OnCreate() {
    CupWindow::OnCreate();
    AniType = UI_ANI_TYPE::ScaleAni;
    AddButtonListener(Item("ui_btn_sure"), {this, &QRKSignUpVew::OnClickSure});
    BindClose("ui_button_close", {this, &QRKSignUpVew::OnClickBack});
}

void QRKSignUpVew::SetParam(const Value& objs) {
    const Json task = TryParseJson(objs.ToString()).value_or(Json());
    // The flag is only set here, so a parameter without first_pop leaves it as it was.
    if (Member(Member(task, "params"), "first_pop") == Json(1)) Cup()->IsFirstPopSiginView = true;
}

void QRKSignUpVew::OnClickSure() {
    const auto typed = [this](const char* field) { return GetUIComponent<InputField>(field)->Text(); };
    SendQRKsignUp form;
    form.name = typed("ui_name_input");
    form.city = typed("ui_address_input");
    form.phoneNumber = typed("ui_mobile_input");
    const std::optional<int32_t> age = AgeIn(typed("ui_age_input"));

    if (form.name.empty()) return CommonTools::ShowTips("请填写正确的姓名信息");
    if (!age) return CommonTools::ShowTips("请填写正确的年龄信息");
    if (form.city.empty()) return CommonTools::ShowTips("请填写正确的城市信息");
    if (Length(form.phoneNumber) < kShortestPhoneNumber) return CommonTools::ShowTips("请填写正确的电话信息");

    // There is a value here, since a missing age has already returned above.
    form.age = *age;
    Cup()->C2SSignUp(form);
    DestroyUI();
}

void QRKSignUpVew::OnClickBack() {
    DestroyUI();
    const Ref<CupManager> cup = Cup();
    // Reading the flag also clears it, so going back from a later form does not join again.
    if (std::exchange(cup->IsFirstPopSiginView, false)) cup->JoinMatch(cup->PlayMode());
}

}  // namespace Halmora
