#include "net/login/query.h"

#include <fmt/format.h>

#include "platform/http/url.h"

namespace Halmora {
namespace {

std::string Join(const QueryParams& params, auto writeValue) {
    std::string query;
    for (const auto& [key, value] : params) query += (query.empty() ? "" : "&") + key + "=" + writeValue(value);
    return query;
}

}  // namespace

std::string RawQuery(const QueryParams& params) { return Join(params, std::identity()); }

std::string EncodedQuery(const QueryParams& params) { return Join(params, Platform::UrlEncode); }

std::string PlainQueryValue(std::string_view value) {
    std::string written;
    for (const unsigned char byte : value) {
        if (byte <= ' ' || byte >= 0x7F || byte == '&' || byte == '#') {
            written += fmt::format("%{:02X}", byte);
        } else {
            written += static_cast<char>(byte);
        }
    }
    return written;
}

std::string PlainQuery(const QueryParams& params) { return Join(params, PlainQueryValue); }

}  // namespace Halmora
