// The two content servers and the version ping. Every root, version and platform folder holds the same packages.
#include "devserver/server.h"
#include "platform/core/text.h"

namespace DevServer {
namespace {

using namespace Platform;

// One instance is shared by the request handlers and the commands, so a command takes effect from
// the next request on. It starts with the first version and both hosts up.
struct Content {
    bool servesNext = false;
    bool isMainDown = false;
    bool isFallbackDown = false;
    JsonObject ping;  ///< With the client's id written as "*".
};

// Only the part after the last slash counts, so "/content/a/b/x.bundle" and "/fallback/x.bundle"
// find the same file.
Reply ServeFile(Server& server, const Request& request, bool isDown) {
    if (isDown) return {.status = 503};
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    // A client may still be fetching the version that was served before, so each folder backs the other.
    std::array folders{"remote", "remote-next"};
    // The order decides only for names that are in both folders. A file that is in just one of
    // them is found either way.
    if (server.Shared<Content>().servesNext) std::ranges::reverse(folders);
    for (const char* folder : folders) {
        const Path file = server.options.build / "content" / folder / name;
        if (Files::Exists(file)) return {200, std::string(AsChars(Files::Read(file))), "application/octet-stream"};
    }
    return {.status = 404};
}

// "up" clears both flags, "main-down" sets the main host's alone and "down" sets both. The choice
// of version and the state of the hosts do not affect each other.
void Steer(Content& content, const std::string& what) {
    if (what == "first" || what == "next") {
        content.servesNext = what == "next";
    } else if (what == "up" || what == "down" || what == "main-down") {
        content.isMainDown = what != "up";
        content.isFallbackDown = what == "down";
    } else {
        throw ArgumentError("The content server cannot \"{}\"", what);
    }
}

Reply AnswerPing(const Content& content, const Request& request) {
    if (request.Param("action") != "cliPing") throw ArgumentError("There is no such action");
    JsonObject reply;
    // Copies the configured members one by one. A member written as "*" is renamed to the id in
    // the request, so one setting answers every client.
    for (const auto& [key, value] : content.ping)
        reply[key == "*" ? request.Param("clientId") : std::string(key)] = value;
    return Reply::Of(reply);
}

void Install(Server& server) {
    // This refers to state that the server keeps, not to a local, so the handlers below can go on
    // using it after Install has returned.
    Content& content = server.Shared<Content>();
    const Path key = server.options.build / "keys/package.key.pub";
    // A build without a key file deploys no key. Trimming removes the line end that a text file
    // usually has.
    if (Files::Exists(key)) server.Deploy("packageKey", Json(Trim(Files::ReadText(key))));

    server.Deploy("content.host", Json(server.Url("/content")));
    server.Deploy("content.fallbackHost", Json(server.Url("/fallback")));
    // Both addresses serve the same files and differ only in the flag they look at, read anew on
    // each request.
    server.OnHttp("/content/*", [&](const Request& request) { return ServeFile(server, request, content.isMainDown); });
    server.OnHttp("/fallback/*",
                  [&](const Request& request) { return ServeFile(server, request, content.isFallbackDown); });
    server.OnCommand("content", "first|next|up|down|main-down", "choose the served version, or which hosts answer",
                     [&](const Words& words) {
                         Steer(content, Word(words, 0));
                         return "";
                     });

    server.OnHttp("/account/v2/game/transToUT", [&](const Request& request) { return AnswerPing(content, request); });
    server.OnCommand("ping", "JSON", "set the version ping's reply; the member \"*\" gets the client's id",
                     [&](const Words& words) {
                         // Replaces the whole reply: members set by an earlier command are gone.
                         content.ping = AsObject(JsonFrom(words));
                         return "";
                     });
}

// Nothing uses this by name. Constructing it during start-up is what hands Install over.
const Area kArea(Install);

}  // namespace
}  // namespace DevServer
