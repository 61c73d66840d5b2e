#pragma once

#include <map>
#include <string>
#include <string_view>

// The query strings of the account servers, without the "?". Any thread may call these.
namespace Halmora {

/// Parameters in the ordinal order of their keys, which is the order that signatures cover.
using QueryParams = std::map<std::string, std::string>;

/// "key=value&key=value", with nothing encoded. It is for signing, not for sending.
std::string RawQuery(const QueryParams& params);

/// The same with each value in URL form encoding.
std::string EncodedQuery(const QueryParams& params);

/// For the paths whose server takes values as they stand, raw Base64 among them. Only what would break the query is
/// escaped: "&", "#", blanks, control and non-ASCII bytes. "+", "/" and "=" stay.
std::string PlainQueryValue(std::string_view value);
std::string PlainQuery(const QueryParams& params);

}  // namespace Halmora
