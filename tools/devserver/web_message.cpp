/*
 * Looks up request parameters, checks signatures and builds JSON replies. A lookup that finds
 * nothing throws a KeyError instead of returning an empty value.
 */
#include "devserver/web_message.h"

#include "net/login/utils_encode.h"
#include "platform/core/text.h"
#include "platform/http/url.h"

namespace DevServer {

using namespace Platform;

const std::string& Request::Param(const std::string& name) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw KeyError("\"{}\" is missing", name);
    return found->second;
}

std::string Request::PlainParam(std::string_view name) const {
    const std::string start = std::string(name) + "=";
    for (std::string_view pair : SplitViews(query, '&')) {
        // Escaping "+" first keeps the decoder from making it a blank: "a+b%3D" becomes "a%2Bb%3D"
        // and decodes to "a+b=".
        if (pair.starts_with(start)) return UrlDecode(Replace(pair.substr(start.size()), "+", "%2B"));
    }
    throw KeyError("\"{}\" is missing", name);
}

void Request::RequireSignature(const VelKit::FtDes::Secrets& secrets, const std::string& name) const {
    Halmora::QueryParams others = parameters;
    // A signature cannot cover itself, so it leaves the copy before the code is computed.
    others.erase(name);
    if (Param(name) != Halmora::UtilsEncode::GetUrlParamsCode(others, secrets)) throw Error("The signature is wrong");
}

Reply Reply::Of(const JsonObject& body) { return {.body = WriteJson(body)}; }

Reply Reply::Result(JsonObject members) {
    // emplace leaves an existing key alone, so the code that Refusal passes in survives.
    members.emplace("code", 0);
    return Of({{"result", std::move(members)}});
}

Reply Refusal(std::string_view reason, int code) { return Reply::Result({{"code", code}, {"info", reason}}); }

}  // namespace DevServer
