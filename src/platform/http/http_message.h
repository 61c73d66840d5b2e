#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/http/url.h"

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpOutcome {
    Success,
    ErrorStatus,        ///< A whole response came, with a status of 400 or more.
    ConnectionFailure,  ///< No whole response came: a bad address, name or certificate, a cut, or a time limit.
    Aborted,            ///< The caller stopped it, or one of the request's callbacks threw.
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionFailure;
    int status = 0;       ///< Zero until a response's head has come.
    HttpHeaders headers;  ///< Those of the last response, after any redirects.
    Bytes body;           ///< Empty when the request's `onData` took it.
    std::string error;    ///< Empty on success. It never holds the query.
    std::string url;      ///< Where the last response came from, after any redirects.

    bool Succeeded() const { return outcome == HttpOutcome::Success; }

    /// The body as valid text, without a byte-order mark.
    std::string Text() const;
    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<uint64_t> ContentLength() const;
    /// Where in the whole file the body starts: 0 unless the status is 206, and none for a 206 that does not say.
    std::optional<uint64_t> RangeStart() const;
};

struct HttpRequest {
    enum class Method { Get, Head, Post };

    /// One part of a multipart form. Empty texts are left out of its headers.
    struct Part {
        std::string name;
        std::string content;
        std::string fileName;
        std::string contentType;
    };

    static HttpRequest Get(std::string url, float timeLimit = 0);
    static HttpRequest Head(std::string url, float timeLimit = 0);
    static HttpRequest Post(std::string url, std::string body, std::string contentType, float timeLimit = 0);
    static HttpRequest PostForm(std::string url, const FormFields& fields, float timeLimit = 0);
    static HttpRequest PostMultipart(std::string url, const std::vector<Part>& parts, float timeLimit = 0);

    Method method = Method::Get;
    std::string url;  ///< Sent as it is given; only spaces, which no request line can hold, are encoded.
    HttpHeaders headers;
    std::string body;

    /// Asks for the bytes from here on. A server may send the whole file all the same: see `RangeStart`.
    uint64_t rangeStart = 0;

    // In real seconds; zero is no limit.
    float timeLimit = 0;     ///< For the whole request.
    float connectLimit = 0;  ///< For finding the host and connecting.
    float stallLimit = 0;    ///< For any silence once connected.

    // These stream the body of a response that has no error status. They run on the thread that transfers, which is
    // the caller's only for `Http::Fetch`. One that throws aborts the request, and its message becomes the error.
    std::function<void(const HttpResponse&)> onHead;  ///< Once, before any data, also for an empty body.
    std::function<void(ByteSpan)> onData;             ///< Takes each piece, in place of the response's body.
};

}  // namespace Platform
