#pragma once

#include <functional>
#include <list>
#include <memory>
#include <stop_token>

#include "platform/core/delegate.h"
#include "platform/http/exchange.h"

namespace Platform {

/// The exchanges that one thread drives, and the connections that they share. Only `Wake` is for other threads.
class ExchangePool {
public:
    ExchangePool();
    ~ExchangePool();

    /// `ended`, when given, is posted to the main thread once the exchange has ended. The exchange must last until
    /// then.
    void Add(Exchange& exchange, Callback ended = nullptr);
    bool IsEmpty() const { return running.empty(); }

    /// Moves every exchange on as far as it can go without waiting.
    void Advance();
    /// Waits for traffic, for a time limit to be checked, or for `Wake`.
    void Wait();
    void Wake();

private:
    struct Running {
        Running(Exchange& exchange, CURL* handle, Callback ended, ExchangePool& pool)
            : exchange(exchange),
              handle(handle),
              ended(std::move(ended)),
              wakeOnStop(exchange.stop.get_token(), [&pool] { pool.Wake(); }) {}

        Exchange& exchange;
        CURL* handle;
        Callback ended;
        std::stop_callback<std::function<void()>> wakeOnStop;
    };

    void End(std::list<Running>::iterator entry, CURLcode result);

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi;
    std::list<Running> running;
};

}  // namespace Platform
