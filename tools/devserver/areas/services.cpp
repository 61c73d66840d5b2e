// The small services around the hall, and the keys and ids that nothing here checks.
#include "devserver/server.h"

namespace DevServer {
namespace {

// The page is put together once, and the handler keeps its own copy, since the arguments may be
// gone when a request comes. Title and text enter the markup as they are, so a < or & in them must
// already be written as HTML.
void AddPage(Server& server, const std::string& path, std::string_view title, std::string_view text) {
    const std::string page = fmt::format("<html><body><h1>{}</h1><p>{}</p></body></html>", title, text);
    // The charset is named because the texts are Chinese, and a browser left to guess it could
    // garble them.
    server.OnHttp(path, [page](const Request&) -> Reply { return {200, page, "text/html; charset=utf-8"}; });
}

void Install(Server& server) {
    server.Deploy("hall.cityLookupUrl", Json(server.Url("/city")));
    server.OnHttp("/city", [](const Request&) { return Reply::Of({{"loc", JsonArray{"四川", "成都"}}}); });

    server.Deploy("hall.biServerUrl", Json(server.Url("/analytics/")));
    // The wildcard takes whatever is reported below the prefix. Nothing of a report is read or
    // kept, and each gets the same result.
    server.OnHttp("/analytics/*", [](const Request&) { return Reply::Result(); });

    server.Deploy("hall.accountCancelUrl", Json(server.Url("/support")));
    server.Deploy("hall.testAccountCancelUrl", Json(server.Url("/test/support")));
    AddPage(server, "/support/template/appCancel/note.html", "账号注销", "开发服务器上的账号只保存在本机，无需注销。");

    server.Deploy("hall.serviceUrl", Json(server.Url("/terms")));
    server.Deploy("hall.policyUrl", Json(server.Url("/privacy")));
    AddPage(server, "/terms", "用户协议", "这是一个示例大厅，其中的金币和商品都没有实际价值。");
    AddPage(server, "/privacy", "隐私政策", "开发服务器只在本机运行，不会向外发送任何数据。");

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
