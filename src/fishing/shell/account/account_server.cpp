#include "fishing/shell/account/account_server.h"

#include "fishing/shell/global.h"

namespace Fish::AccountServer {

using namespace Platform;

namespace {

constexpr int kTimeLimit = 20;

}  // namespace

std::optional<int> Reply::IntOf(const Json& object, std::string_view name) {
    return TryParse<int>(TextForm(Member(object, name)));
}

void GetAny(std::string_view path, const std::string& query, Replied replied, Unreachable unreachable) {
    const std::string url = fmt::format("{}{}?{}", Global::Get().sdkUrl, path, query);
    Utils::HttpGet(url, kTimeLimit, [replied, unreachable](int code, const std::string& text) {
        if (code != Utils::kHttpOk) {
            if (unreachable) unreachable(text);
        } else {
            replied({text, TryParseJson(text).value_or(Json())});
        }
    });
}

void Get(std::string_view path, const std::string& query, Replied replied, Unreachable unreachable) {
    const auto ifObject = [replied](const Reply& reply) {
        if (reply.whole.is_object()) replied(reply);
    };
    GetAny(path, query, ifObject, std::move(unreachable));
}

QueryParams Joined(std::initializer_list<QueryParams> groups) {
    QueryParams all;
    for (const QueryParams& group : groups) all.insert(group.begin(), group.end());
    return all;
}

}  // namespace Fish::AccountServer
