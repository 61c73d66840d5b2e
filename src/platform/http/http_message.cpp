/*
 * Builds requests from plain arguments and reads typed values out of a response's headers. Both
 * form builders encode their fields into one body and pass it to Post with the matching content
 * type, so a form travels as an ordinary POST. ContentLength and RangeStart go through Header, and
 * turn a missing header into empty text before parsing.
 */
#include "platform/http/http_message.h"

#include "platform/core/guid.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

// A quote would end the quoted name and a line break the header line, so these are
// percent-encoded: a"b comes out as "a%22b", with the outer quotes.
std::string Quoted(std::string_view name) {
    return '"' + Replace(Replace(Replace(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

std::string HeadOf(const HttpRequest::Part& part) {
    std::string head = "Content-Disposition: form-data";
    if (!part.name.empty()) head += "; name=" + Quoted(part.name);
    if (!part.fileName.empty()) head += "; filename=" + Quoted(part.fileName);
    if (!part.contentType.empty()) head += "\r\nContent-Type: " + part.contentType;
    return head;
}

}  // namespace

std::string HttpResponse::Text() const { return LoadText(body); }

// When a header is repeated, the first match is returned.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::optional<uint64_t> HttpResponse::ContentLength() const {
    return TryParse<uint64_t>(Header("Content-Length").value_or(""));
}

std::optional<uint64_t> HttpResponse::RangeStart() const {
    if (status != 206) return 0;
    const auto words = SplitAny(Header("Content-Range").value_or(""), " -");
    return words.size() > 2 && words[0] == "bytes" ? TryParse<uint64_t>(words[1]) : std::nullopt;
}

HttpRequest HttpRequest::Get(std::string url, float timeLimit) {
    return {.url = std::move(url), .timeLimit = timeLimit};
}

HttpRequest HttpRequest::Head(std::string url, float timeLimit) {
    return {.method = Method::Head, .url = std::move(url), .timeLimit = timeLimit};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType, float timeLimit) {
    return {.method = Method::Post,
            .url = std::move(url),
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = std::move(body),
            .timeLimit = timeLimit};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields, float timeLimit) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded", timeLimit);
}

HttpRequest HttpRequest::PostMultipart(std::string url, const std::vector<Part>& parts, float timeLimit) {
    // The header and the body must carry the same boundary, and no part's content may contain it.
    const std::string boundary = NewGuidDigits();
    std::string body;
    for (const Part& part : parts)
        body += fmt::format("--{}\r\n{}\r\n\r\n{}\r\n", boundary, HeadOf(part), part.content);
    // The two dashes at the end close the form; with no parts, this line is the whole body.
    body += fmt::format("--{}--\r\n", boundary);
    return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary, timeLimit);
}

}  // namespace Platform
