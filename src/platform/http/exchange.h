#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

#include <curl/curl.h>

#include "platform/http/http_message.h"

namespace Platform {

/// One request and its response, as libcurl carries them. It belongs to the thread of its pool until it has ended;
/// only `stop` and the two counts are for other threads.
class Exchange {
public:
    static constexpr const char* kAborted = "The request was aborted";

    explicit Exchange(HttpRequest request) : request(std::move(request)) {}

    /// The handle that will carry the request, or null when it cannot be sent.
    CURL* Open();

    /// Why the exchange should end early, if it should.
    std::optional<CURLcode> Interruption() const;

    /// Settles the response. The handle must have left its pool.
    void End(CURLcode result);
    void Fail(HttpOutcome outcome, std::string error);

    HttpResponse response;
    std::stop_source stop;
    std::atomic<uint64_t> receivedBytes = 0;
    std::atomic<uint64_t> expectedBytes = 0;

private:
    using Clock = std::chrono::steady_clock;

    template <class Value>
    void Set(CURLoption option, Value value);
    void SetAddress();
    void SetContent();
    void SetCallbacks();

    template <void (Exchange::*take)(std::string_view)>
    static size_t Receive(char* data, size_t size, size_t count, void* exchange);
    /// Runs work that may call the request's callbacks; no exception may pass through the library.
    template <class Work>
    bool Accepts(Work work);
    void TakeHeadLine(std::string_view line);
    void TakeData(std::string_view data);
    void AnnounceHead();
    bool HasErrorStatus() const { return response.status >= 400; }

    HttpRequest request;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};

    std::string statusLine;
    bool headAnnounced = false;
    std::optional<std::string> refusal;            ///< What one of the request's callbacks threw.
    std::optional<Clock::time_point> lastTraffic;  ///< None until connected.
    curl_off_t sentBytes = 0;
};

}  // namespace Platform
