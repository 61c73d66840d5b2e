/*
 * Runs each HTTP request as a routine, so that `HttpGet` and `HttpPost` return without waiting for
 * the transfer. Both end in `Send`, which waits for it and then passes the outcome to the
 * callback.
 */
#include "net/session/http.h"

#include "framework/core/logging.h"
#include "platform/http/http.h"

namespace Halmora {

using namespace Platform;
using VelKit::VAZizev;

void Http::HttpGet(const std::string& url, Reply callback, int32_t timeOut) {
    VAZizev::Log("VAZizevHTTP: {0}", UrlForLog(url));
    StartRoutine(Send(HttpRequest::Get(url, timeOut), std::move(callback)));
}

void Http::HttpPost(const std::string& url, const FormFields& formData, Reply callback, int32_t timeOut) {
    HttpPost(url, EncodeForm(formData), std::move(callback), timeOut);
}

void Http::HttpPost(const std::string& url, const std::string& formData, Reply callback, int32_t timeOut) {
    const HttpRequest request = HttpRequest::Post(url, formData, "application/x-www-form-urlencoded", timeOut);
    StartRoutine(Send(request, std::move(callback)));
}

// Takes its parameters by value, because the routine outlives the caller's arguments.
Routine Http::Send(HttpRequest request, Reply callback) {
    const Ref<HttpTransfer> transfer = HttpClient::Start(std::move(request));
    co_await transfer;

    const HttpResponse& response = transfer->Response();
    if (!response.Succeeded()) VAZizev::Log("Error downling: {0}", response.error);
    // The text is the body on success and the error message otherwise, so callbacks must check the
    // flag first. An empty callback is allowed.
    if (callback) callback(response.Succeeded(), response.Succeeded() ? response.Text() : response.error);
}

}  // namespace Halmora
