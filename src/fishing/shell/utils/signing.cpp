/*
 * Encrypts text and builds query strings, handing over to `UtilsEncode` except for the plain query
 * and the one that ends in a code.
 */
#include "fishing/shell/utils.h"
#include "platform/storage/deployment.h"

namespace Fish {

using namespace Halmora;

Platform::Bytes Utils::EncryptDesEcb(std::string_view text, std::string_view key) {
    return UtilsEncode::EncryptDesEcb(text, key);
}

std::string Utils::DesVevadAndBase64(std::string_view text) { return UtilsEncode::DesVevadAndBase64(text); }

std::string Utils::GetUrlParamsCode(const QueryParams& params) { return UtilsEncode::GetUrlParamsCode(params); }

std::string Utils::GetUrlParamsWithVevad(std::string_view name, const QueryParams& params) {
    return UtilsEncode::GetUrlParamsWithVevad(name, params);
}

std::string Utils::GetUrlParamsWithoutVevad(const QueryParams& params) { return EncodedQuery(params); }

std::string Utils::GetUrlParamsWithCode(const QueryParams& params) {
    // The hash covers the raw query with the secret appended, while the encoded query is sent, so
    // a receiver must decode before it compares.
    const std::string code = GetMd5(RawQuery(params) + Platform::Deployment::Text("fishing.appSecret"));
    return EncodedQuery(params) + "&code=" + Platform::ToLower(code);
}

}  // namespace Fish
