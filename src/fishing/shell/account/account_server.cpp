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

void Get(std::string_view path, const std::string& query, Replied replied, Unreachable unreachable) {
    const std::string url = fmt::format("{}{}?{}", Global::Get().sdkUrl, path, query);
    Utils::HttpGet(url, kTimeLimit, [replied, unreachable](int code, const std::string& text) {
        if (code != Utils::kHttpOk) {
            if (unreachable) unreachable(text);
        } else if (std::optional<Json> whole = TryParseJson(text); whole && whole->is_object()) {
            replied({text, std::move(*whole)});
        }
    });
}

QueryParams Joined(std::initializer_list<QueryParams> groups) {
    QueryParams all;
    for (const QueryParams& group : groups) all.insert(group.begin(), group.end());
    return all;
}

}  // namespace Fish::AccountServer
