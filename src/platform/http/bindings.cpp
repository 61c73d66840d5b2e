#include "platform/core/describe.h"
#include "platform/http/http.h"

namespace Platform {
namespace {

void DescribeHttp() {
    Describe<HttpTransfer, Operation>("HttpTransfer")
        .Property("status", [](const HttpTransfer& self) { return self.Response().status; })
        .Property("text", [](const HttpTransfer& self) { return self.Response().Text(); })
        .Property("data", [](const HttpTransfer& self) { return self.Response().body; })
        .Property("receivedBytes", &HttpTransfer::ReceivedBytes)
        .Method("Header", [](const HttpTransfer& self, std::string_view name) { return self.Response().Header(name); })
        .Method("Abort", &HttpTransfer::Abort);

    DescribeNamespace("HttpClient")
        .StaticMethod("Get",
                      [](std::string url, float timeLimit) {
                          return HttpClient::Start(HttpRequest::Get(std::move(url), timeLimit));
                      },
                      {0})
        .StaticMethod("Post",
                      [](std::string url, std::string body, std::string contentType, float timeLimit) {
                          return HttpClient::Start(
                              HttpRequest::Post(std::move(url), std::move(body), std::move(contentType), timeLimit));
                      },
                      {0})
        .StaticMethod("UrlEncode", &UrlEncode)
        .StaticMethod("UrlDecode", &UrlDecode);
}

const Bindings kBindings(DescribeHttp);

}  // namespace
}  // namespace Platform
