/*
 * Unwraps an account server's reply, comparing the result's code in its text form, so that 0 and
 * "0" both pass.
 */
#include "net/login/account_reply.h"

namespace Halmora {

using namespace Platform;

std::optional<Json> AcceptedResult(bool ok, const std::string& text) {
    if (!ok) return {};
    const Json reply = ParseJson(text, "the account server's reply");
    const Json& result = Member(reply, "result");
    if (TextForm(Member(result, "code")) != "0") return {};
    return std::make_optional(result);
}

}  // namespace Halmora
