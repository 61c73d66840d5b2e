#include "platform/host/service_call.h"

#include "platform/host/host.h"
#include "platform/http/http.h"

namespace Platform::Host {

void CallService(const std::string& url, const FormFields& form, Delegate<void(JsonObject)> succeeded,
                 std::string failure) {
    constexpr float kTimeLimit = 10;
    HttpClient::Start(HttpRequest::PostForm(url, form, kTimeLimit), [succeeded, failure](const HttpResponse& response) {
        if (!response.Succeeded()) return Answer(failure, {{"info", response.error}});
        const Json reply = TryParseJson(response.Text()).value_or(Json());
        const Json& result = Member(reply, "result");
        if (Member(result, "code") == Json(0)) return succeeded(result.get_object());
        Answer(failure,
               {{"info", HasMember(result, "info") ? TextForm(Member(result, "info")) : "服务器的回复无法识别"}});
    });
}

}  // namespace Platform::Host
