/*
 * Carries requests in two ways: Start hands them to one background thread, while Fetch drives a
 * pool on the calling thread. For Start, the exchange passes through a locked queue into the
 * courier's pool, which posts Deliver to the main thread, where the transfer succeeds or fails.
 * Abort only requests a stop, which wakes the pool so that it can end the exchange.
 */
#include "platform/http/http.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/http/exchange_pool.h"

namespace Platform {
namespace {

/// The one thread that carries every request started by `Start`.
class Courier {
public:
    void Take(Exchange& exchange, Callback ended) {
        const std::scoped_lock lock(mutex);
        waiting.emplace_back(&exchange, std::move(ended));
        pool.Wake();
    }

private:
    using Queue = std::vector<std::pair<Exchange*, Callback>>;

    // Empties the queue in one step, so the lock is not held while Run adds the requests to the
    // pool.
    Queue TakeWaiting() {
        const std::scoped_lock lock(mutex);
        return std::exchange(waiting, {});
    }

    void Run(const std::stop_token& stop) {
        // Cuts an idle wait short at shutdown; without it the join could last until the poll times
        // out.
        const std::stop_callback wake(stop, [this] { pool.Wake(); });
        while (!stop.stop_requested()) {
            for (auto& [exchange, ended] : TakeWaiting()) pool.Add(*exchange, std::move(ended));
            pool.Advance();
            pool.Wait();
        }
    }

    std::mutex mutex;
    Queue waiting;
    ExchangePool pool;
    // Must stay the last member: it starts once the others exist, and is stopped and joined before
    // they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Courier& TheCourier() {
    // Not lasting: the thread must have ended before the libraries under it are torn down at exit.
    static Courier courier;
    return courier;
}

}  // namespace

float HttpTransfer::Progress() const {
    if (IsDone()) return 1;
    const uint64_t expected = exchange->expectedBytes;
    return expected == 0 ? 0 : std::min(static_cast<float>(ReceivedBytes()) / static_cast<float>(expected), 1.0f);
}

uint64_t HttpTransfer::ReceivedBytes() const { return exchange->receivedBytes; }

const HttpResponse& HttpTransfer::Response() const {
    if (!IsDone()) throw StateError("The request has not ended");
    return exchange->response;
}

void HttpTransfer::Abort() { exchange->stop.request_stop(); }

void HttpTransfer::Deliver() {
    // An abort also counts when the response was already on its way to this thread.
    if (exchange->stop.stop_requested()) exchange->Fail(HttpOutcome::Aborted, Exchange::kAborted);
    exchange->response.Succeeded() ? Succeed() : Fail(exchange->response.error);
}

Ref<HttpTransfer> HttpClient::Start(HttpRequest request, HttpCallback completed) {
    const auto exchange = std::make_shared<Exchange>(std::move(request));
    auto transfer = Make<HttpTransfer>(exchange);
    // Registered before Take, after which the courier may end the request at any moment.
    if (completed) transfer->WhenDone([exchange, completed] { completed(exchange->response); });
    TheCourier().Take(*exchange, Callback(transfer, &HttpTransfer::Deliver));
    return transfer;
}

HttpResponse HttpClient::Fetch(HttpRequest request, std::stop_token stop) {
    // Kept between calls, so later fetches on the same thread can reuse its connections.
    thread_local ExchangePool pool;
    Exchange exchange(std::move(request));
    // Declared after the exchange, so it is gone before what it refers to. A token that is already
    // stopped fires here at once.
    const std::stop_callback abort(std::move(stop), [&] { exchange.stop.request_stop(); });
    pool.Add(exchange);
    for (pool.Advance(); !pool.IsEmpty(); pool.Advance()) pool.Wait();
    return std::move(exchange.response);
}

}  // namespace Platform
