/*
 * Encodes and decodes address text, resolves links with libcurl's URL parser, and trims addresses
 * for the log. The two encoders share PercentEncode and differ in the marks they keep. EncodeForm
 * encodes names and values before joining them, so an & or = inside a value is not taken for a
 * separator.
 */
#include "platform/http/url.h"

#include <charconv>
#include <cstdint>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/core/text.h"

namespace Platform {
namespace {

std::string PercentEncode(std::string_view text, std::string_view keptMarks) {
    std::string encoded;
    for (char c : text) {
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (isAlphanumeric || Contains(keptMarks, c)) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed: 0xC3
            // becomes %C3.
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(c));
        }
    }
    return encoded;
}

}  // namespace

// Spaces are replaced last, when a real plus is already %2B: "a b+c" becomes "a+b%2Bc".
std::string UrlEncode(std::string_view text) { return Replace(PercentEncode(text, "-_.!*() "), " ", "+"); }

std::string UrlEncodePath(std::string_view path) { return PercentEncode(path, "-_.~/"); }

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be consumed: in "%4G" parsing stops after the 4, so the "%" is kept as
        // text.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    return Join(pairs, "&");
}

std::string ResolveUrl(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // With the base in the handle, setting a relative link resolves against it: on a page at
    // /docs/a, the link b means /docs/b.
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, link.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return {};
    // The returned string is built before the temporary owner frees libcurl's text.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

std::string UrlForLog(std::string_view url) {
    std::string shown(url.substr(0, url.find_first_of("?#")));
    const size_t scheme = shown.find("://");
    const size_t host = scheme == shown.npos ? 0 : scheme + 3;
    // Looks for the "@" only before the first slash after the scheme, so one in the path stays. In
    // "me:pw@host/a", host is 0 and at is 5; six characters go, leaving "host/a".
    const size_t at = shown.rfind('@', shown.find('/', host));
    if (at != shown.npos && at >= host) shown.erase(host, at + 1 - host);
    return shown;
}

}  // namespace Platform
