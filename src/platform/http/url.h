#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Names and values, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// For a value in a query or a form. Letters, digits and - _ . ! * ( ) stay, a space becomes "+", and every other
/// byte becomes "%" and two upper-case digits.
std::string UrlEncode(std::string_view text);

/// For a path. Letters, digits and - _ . ~ / stay, and every other byte, a space too, is percent-encoded.
std::string UrlEncodePath(std::string_view path);

/// Undoes `UrlEncode`. A "%" without two digits after it stays as it is.
std::string UrlDecode(std::string_view text);

/// "name=value&name=value", both sides encoded.
std::string EncodeForm(const FormFields& fields);

/// Whether it begins with "http://" or "https://".
inline bool IsWebAddress(std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); }

/// What a link on the page at `base` means; empty when it is no address.
std::string ResolveUrl(const std::string& base, const std::string& link);

/// The address as it may be logged: without its query, its fragment and any user name and password.
std::string UrlForLog(std::string_view url);

}  // namespace Platform
