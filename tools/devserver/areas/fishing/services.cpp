// The fishing game's addresses, its pages, its reachability probe and its analytics collector.
#include "devserver/areas/fishing/angler.h"
#include "platform/crypto/digest.h"

namespace DevServer {
namespace {

using namespace Platform;

void AddAddresses(Server& server) {
    server.Deploy("fishing.sdkUrl", Json(server.Url("/fishing/")));
    server.Deploy("fishing.testSdkUrl", Json(server.Url("/test/fishing/")));
    server.Deploy("fishing.serverList", JsonArray{server.Url("/test/fishing/"), server.Url("/fishing/")});
    server.Deploy("fishing.cdnUrl1", Json(server.Url("/content/fishing/")));
    server.Deploy("fishing.cdnUrl2", Json(server.Url("/fallback/fishing/")));
    server.Deploy("fishing.localCdnUrl", Json(server.Url("/content/local/")));
    server.Deploy("fishing.accountCancelUrl", Json(server.Url("/support/template/appCancel/note.html")));
    server.Deploy("fishing.gameName", "深海捕鱼");
    server.Deploy("fishing.storeClientId", "IOS_5.510_nvGuest.norvane.0-hall28.store.marlo");
    server.Deploy("fishing.storePackageName", "com.norvane.marlo.store");
}

void AddPage(Server& server, const std::string& name, std::string_view title) {
    const std::string path = "/fishing/pages/" + name;
    const std::string page =
        fmt::format("<html><body><h1>{}</h1><p>开发服务器只在本机保存数据。</p></body></html>", title);
    server.Deploy("fishing." + name + "Url", Json(server.Url(path)));
    server.OnHttp(path, [page](const Request&) { return Reply{200, page, "text/html; charset=utf-8"}; });
}

/// The client reads only this path's status, so a wrong code must show there.
void AddProbe(Server& server) {
    const std::string appSecret = server.Secret("fishing.appSecret", 64);
    OnFishingPath(server, "marlo/sales/getUserInfo", [appSecret](Server& server, const Request& request) -> Reply {
        Halmora::QueryParams others = request.parameters;
        const auto code = others.extract("code");
        if (!code || code.mapped() != ToHex(Md5(AsBytes(Halmora::RawQuery(others) + appSecret))))
            return {.status = 403};
        return Reply::Result({{"name", ProvenPlayer(server, request).name}});
    });
}

struct Analytics {
    std::map<std::string, Json> lastRecords;  ///< By their events.
};

void AddAnalytics(Server& server) {
    auto& records = server.Shared<Analytics>().lastRecords;
    server.Deploy("fishing.analyticsUrl", Json(server.Url("/fishing/api/bilog5/ga")));
    OnFishingPath(server, "api/bilog5/ga", [&records](Server&, const Request& request) {
        const Json record = ParseJson(request.Param(""), "an analytics record");
        records[AsString(RequireMember(record, "event"))] = record;
        return Reply::Result();
    });
    server.OnCommand("analytics", "EVENT", "print the fishing game's last record of the event",
                     [&records](const Words& words) {
                         if (!records.contains(Word(words, 0))) throw KeyError("\"{}\" was not reported", words[0]);
                         return WriteJson(records[words[0]]);
                     });
}

void Install(Server& server) {
    AddAddresses(server);
    AddPage(server, "privacy", "隐私政策");
    AddPage(server, "protocol", "用户协议");
    AddPage(server, "childPrivacy", "儿童隐私政策");
    AddProbe(server);
    AddAnalytics(server);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
