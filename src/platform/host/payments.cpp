#include "platform/core/numbers.h"
#include "platform/host/commands.h"
#include "platform/host/host.h"
#include "platform/host/host_conduct.h"
#include "platform/host/service_call.h"
#include "platform/host/sheet.h"
#include "platform/storage/deployment.h"

namespace Platform::Host {
namespace {

constexpr char kPayFailed[] = "native_pay_failed";

void Report(const Json& payment) {
    const auto succeeded = [id = TextForm(Member(payment, "proId"))](JsonObject) {
        Answer("native_pay_success", {{"proId", id}});
    };
    CallService(Deployment::Text("host.paymentUrl"),
                {{"key", Deployment::Text("host.paymentKey")}, {"payment", WriteJson(payment)}}, succeeded, kPayFailed);
}

void Fail() { Answer(kPayFailed, {{"info", "支付失败"}}); }

void Cancel() { Answer("buy_cancel_ret"); }

void Ask(const Json& payment) {
    Sheet{.name = "HostPaymentSheet",
          .title = TextForm(Member(payment, "proName")),
          .headline = ToText(AsDouble(RequireMember(payment, "proPrice")), "F2") + " 元",
          .note = "这是模拟支付，不会产生任何真实扣款",
          .choices = {{"cancel", "取消", &Cancel},
                      {"fail", "模拟失败", &Fail},
                      {"pay", "确认支付", [payment] { Report(payment); }}}}
        .Show();
}

}  // namespace

void Pay(const Json& command) {
    switch (HostConduct::Current().payment) {
        case HostConduct::Outcome::ask: return Ask(command);
        case HostConduct::Outcome::succeed: return Report(command);
        case HostConduct::Outcome::fail: return Fail();
        case HostConduct::Outcome::cancel: return Cancel();
    }
}

}  // namespace Platform::Host
