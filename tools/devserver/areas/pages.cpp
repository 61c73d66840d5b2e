#include "devserver/server.h"
#include "platform/render/picture.h"

namespace DevServer {
namespace {

constexpr const char* kStyle = R"(
    html { background: #fff8e8 } body { margin: 24px 40px; color: #5a3018; font-size: 24px }
    h1 { color: #b8281e } a:link { color: #1f7d60 } td { padding: 6px 24px; border: 1px solid #c8933a })";

constexpr const char* kAbout = R"(<link rel="stylesheet" href="look.css">
    <img src="banner.png" width="860" height="60"><h1>关于雀馆</h1>
    <p>这里有<b>比赛场</b>、<b>麻将宝典</b>和 <b>3D 捕鱼</b>。这一页由开发服务器提供。</p>
    <ul><li>游客也能马上开玩</li><li>内容自动更新</li></ul>
    <p><a href="rules.html">查看番型表</a></p>)";

constexpr const char* kRules = R"(<link rel="stylesheet" href="look.css"><h1>番型表</h1>
    <table><tr><td>平胡</td><td>1 番</td></tr><tr><td>对对胡</td><td>2 番</td></tr>
    <tr><td>清一色</td><td>4 番</td></tr></table>
    <p><a href="about.html">返回</a></p>)";

/// From lacquer red to gold.
std::string Banner() {
    Platform::Picture picture(2, 1);
    picture.pixels = {140, 33, 27, 255, 255, 224, 142, 255};
    return std::string(Platform::AsChars(Platform::EncodePng(picture)));
}

/// A small site for the in-app web view.
void Install(Server& server) {
    const auto serve = [&](const std::string& name, std::string body, std::string type) {
        server.OnHttp("/sdk/pages/" + name,
                      [reply = Reply{200, std::move(body), std::move(type)}](const Request&) { return reply; });
    };
    serve("about.html", kAbout, "text/html");
    serve("rules.html", kRules, "text/html");
    serve("look.css", kStyle, "text/css");
    serve("banner.png", Banner(), "image/png");
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
