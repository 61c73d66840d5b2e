// The small services around the hall, and the keys and ids that nothing here checks.
#include "devserver/server.h"

namespace DevServer {
namespace {

Reply CancellationPage(const Request&) {
    return {200, "<html><body><h1>账号注销</h1><p>开发服务器上的账号只保存在本机，无需注销。</p></body></html>",
            "text/html; charset=utf-8"};
}

void Install(Server& server) {
    server.Deploy("hall.cityLookupUrl", Json(server.Url("/city")));
    server.OnHttp("/city", [](const Request&) { return Reply::Of({{"loc", JsonArray{"四川", "成都"}}}); });

    server.Deploy("hall.biServerUrl", Json(server.Url("/analytics/")));
    server.OnHttp("/analytics/*", [](const Request&) { return Reply::Result(); });

    server.Deploy("hall.accountCancelUrl", Json(server.Url("/support")));
    server.Deploy("hall.testAccountCancelUrl", Json(server.Url("/test/support")));
    server.OnHttp("/support/template/appCancel/note.html", CancellationPage);

    server.Deploy("customerService.domain", "127.0.0.1");
    server.Deploy("customerService.appId", Json("halmora_platform_" + std::string(32, '0')));
    server.Deploy("liveStreamMarker", "livestream");
    server.Secret("crashReport.platformAppId", 10);
    server.Secret("crashReport.hallAppId", 10);
    server.Secret("dataEncryption.key", 32);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
