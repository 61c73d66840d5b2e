// What the fishing game's launch scene asks for: the terms and the background.
#include "devserver/server.h"

namespace DevServer {
namespace {

using namespace Platform;

Reply Agreement(const Server& server) {
    const std::string pages = server.Url("/terms/pages/");
    return Reply::Of({{"version", "1"},
                      {"service_url", pages + "service"},
                      {"policy_url", pages + "policy"},
                      {"child_policy_url", pages + "children"}});
}

Reply TermsPage(const Request&) {
    return {200, "<html><body><h1>协议与政策</h1><p>这是开发服务器的示例页面，不构成任何条款。</p></body></html>",
            "text/html; charset=utf-8"};
}

void Install(Server& server) {
    server.Deploy("fishing.agreementUrl", Json(server.Url("/terms")));
    server.OnHttp("/terms/agreement/nv/byVersion.json", [&](const Request&) { return Agreement(server); });
    server.OnHttp("/terms/pages/*", TermsPage);

    server.Deploy("fishing.bootBackgroundUrl", Json(server.Url("/boot/background.png")));
    server.OnHttp("/boot/background.png", [&](const Request&) {
        return Reply{200, std::string(AsChars(Files::Read(server.options.build / "data/Resources/Sea/deep.png"))),
                     "image/png"};
    });
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
