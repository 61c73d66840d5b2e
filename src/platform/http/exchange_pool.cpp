/*
 * Drives several libcurl transfers on one thread through a single multi handle. Add opens an
 * exchange and lists it; after that Advance and Wait alternate, one moving transfers on and
 * retiring those that finished or were interrupted, the other sleeping. A failed Add and the
 * destructor also go through End, so a listed exchange is settled in one way.
 */
#include "platform/http/exchange_pool.h"

#include <algorithm>

#include "platform/core/main_thread.h"

namespace Platform {
namespace {

constexpr int kStallCheckMilliseconds = 100;
constexpr int kIdleMilliseconds = 60'000;

CURLM* NewMulti() {
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = kStarted == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw IoError("The HTTP library cannot start");
    return multi;
}

}  // namespace

ExchangePool::ExchangePool() : multi(NewMulti(), curl_multi_cleanup) {}

ExchangePool::~ExchangePool() {
    while (!running.empty()) End(running.begin(), CURLE_ABORTED_BY_CALLBACK);
}

void ExchangePool::Add(Exchange& exchange, Callback ended) {
    CURL* handle = exchange.Open();
    running.emplace_back(exchange, handle, std::move(ended), *this);
    if (!handle) return End(std::prev(running.end()), CURLE_URL_MALFORMAT);
    if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) End(std::prev(running.end()), CURLE_FAILED_INIT);
}

void ExchangePool::Advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        End(std::ranges::find(running, message->easy_handle, &Running::handle), message->data.result);
    }
    for (auto next = running.begin(); next != running.end();) {
        // Steps on first, because End erases the entry and only iterators to that one become
        // invalid.
        const auto entry = next++;
        if (const auto interruption = entry->exchange.Interruption()) End(entry, *interruption);
    }
}

void ExchangePool::Wait() {
    // Advance looks for interruptions such as stalls, so while exchanges run the sleep lasts 100
    // ms at most.
    curl_multi_poll(multi.get(), nullptr, 0, IsEmpty() ? kIdleMilliseconds : kStallCheckMilliseconds, nullptr);
}

void ExchangePool::Wake() { curl_multi_wakeup(multi.get()); }

// The handle leaves the multi before the exchange settles, as Exchange::End demands. The callback
// is moved out before its entry is erased and posted last, since the exchange need not outlive it.
void ExchangePool::End(std::list<Running>::iterator entry, CURLcode result) {
    if (entry->handle) curl_multi_remove_handle(multi.get(), entry->handle);
    entry->exchange.End(result);
    Callback ended = std::move(entry->ended);
    running.erase(entry);
    if (ended) MainThread::Post(std::move(ended));
}

}  // namespace Platform
