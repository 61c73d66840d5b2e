#include "platform/http/exchange.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

constexpr long kMostRedirects = 20;
constexpr long kStreamBufferSize = 256 << 10;

/// Holds the limit to what the library takes; zero stays no limit.
long Milliseconds(float seconds) { return std::max(CeilToInt(seconds * 1000), 0); }

/// Such a text could end its line of the request and start another.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

/// A proxy cannot reach this machine's own servers.
std::string HostsWithoutProxy() {
    const char* given = std::getenv(std::getenv("no_proxy") ? "no_proxy" : "NO_PROXY");
    const std::string hosts = given ? given : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

CURL* Exchange::Open() {
    const auto isMalformed = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (BreaksLine(request.url) || std::ranges::any_of(request.headers, isMalformed)) return nullptr;
    handle.reset(curl_easy_init());
    if (!handle) return nullptr;

    SetAddress();
    SetContent();
    SetCallbacks();
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeLimit));
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectLimit));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, an abort waits for a name lookup that is under way.
    Set(CURLOPT_QUICK_EXIT, 1L);
    return handle.get();
}

template <class Value>
void Exchange::Set(CURLoption option, Value value) {
    curl_easy_setopt(handle.get(), option, value);
}

void Exchange::SetAddress() {
    Set(CURLOPT_URL, Replace(request.url, " ", "%20").c_str());
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
}

void Exchange::SetContent() {
    if (request.method == HttpRequest::Method::Head) Set(CURLOPT_NOBODY, 1L);
    if (request.method == HttpRequest::Method::Post) {
        Set(CURLOPT_POSTFIELDS, request.body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (request.rangeStart > 0) Set(CURLOPT_RANGE, fmt::format("{}-", request.rangeStart).c_str());

    // An empty "Expect" keeps a large body from waiting for a go-ahead that many servers never give.
    headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers)
        curl_slist_append(headerLines.get(), (name + ": " + value).c_str());
    Set(CURLOPT_HTTPHEADER, headerLines.get());
    Set(CURLOPT_USERAGENT, "Halmora");
}

void Exchange::SetCallbacks() {
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::TakeHeadLine>);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::TakeData>);
    Set(
        CURLOPT_PREREQFUNCTION, +[](void* self, char*, char*, int, int) -> int {
            static_cast<Exchange*>(self)->lastTraffic = Clock::now();
            return CURL_PREREQFUNC_OK;
        });
    Set(
        CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) -> int {
            auto& exchange = *static_cast<Exchange*>(self);
            if (std::exchange(exchange.sentBytes, sent) != sent) exchange.lastTraffic = Clock::now();
            return 0;
        });
    for (CURLoption data : {CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_PREREQDATA, CURLOPT_XFERINFODATA})
        Set(data, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    if (request.onData) Set(CURLOPT_BUFFERSIZE, kStreamBufferSize);
}

template <void (Exchange::*take)(std::string_view)>
size_t Exchange::Receive(char* data, size_t size, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    const bool accepted = self.Accepts([&] { (self.*take)({data, size * count}); });
    self.lastTraffic = Clock::now();
    return accepted ? size * count : CURL_WRITEFUNC_ERROR;
}

template <class Work>
bool Exchange::Accepts(Work work) {
    if (stop.stop_requested()) return false;
    try {
        work();
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    return !refusal;
}

void Exchange::TakeHeadLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // A redirect is followed by another head, which replaces it.
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        const char* url = nullptr;
        curl_easy_getinfo(handle.get(), CURLINFO_EFFECTIVE_URL, &url);
        response.url = url ? url : "";
        response.headers.clear();
        statusLine = Trim(line);
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

void Exchange::TakeData(std::string_view data) {
    AnnounceHead();
    if (request.onData && !HasErrorStatus()) {
        request.onData(AsBytes(data));
    } else {
        response.body.insert(response.body.end(), data.begin(), data.end());
    }
    receivedBytes += data.size();
}

void Exchange::AnnounceHead() {
    if (std::exchange(headAnnounced, true)) return;
    expectedBytes = response.ContentLength().value_or(0);
    if (request.onHead && !HasErrorStatus()) request.onHead(response);
}

std::optional<CURLcode> Exchange::Interruption() const {
    if (stop.stop_requested()) return CURLE_ABORTED_BY_CALLBACK;
    const std::chrono::duration<float> limit(request.stallLimit);
    if (request.stallLimit > 0 && lastTraffic && Clock::now() - *lastTraffic > limit) return CURLE_OPERATION_TIMEDOUT;
    return std::nullopt;
}

void Exchange::End(CURLcode result) {
    handle.reset();
    // A response without a body has not been announced yet.
    if (result == CURLE_OK) Accepts([&] { AnnounceHead(); });

    if (refusal || stop.stop_requested()) {
        Fail(HttpOutcome::Aborted, refusal.value_or(kAborted));
    } else if (result != CURLE_OK) {
        // The library's longer message can quote the address, and so the query.
        Fail(HttpOutcome::ConnectionFailure, curl_easy_strerror(result));
    } else if (HasErrorStatus()) {
        Fail(HttpOutcome::ErrorStatus, statusLine);
    } else {
        response.outcome = HttpOutcome::Success;
    }
}

void Exchange::Fail(HttpOutcome outcome, std::string error) {
    response.outcome = outcome;
    response.error = std::move(error);
}

}  // namespace Platform
