#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

#include "platform/core/operation.h"
#include "platform/http/http_message.h"

namespace Platform {

class Exchange;

using HttpCallback = Delegate<void(const HttpResponse&)>;

/// A request under way, which a routine can wait for. It runs to its end whether or not anyone holds it.
class HttpTransfer : public Operation {
public:
    explicit HttpTransfer(std::shared_ptr<Exchange> exchange) : exchange(std::move(exchange)) {}

    /// From 0 to 1; it stays 0 until the end when the server gives no length.
    float Progress() const override;
    uint64_t ReceivedBytes() const;

    /// Throws `StateError` until it is done.
    const HttpResponse& Response() const;

    /// Unless it is done, it ends as `Aborted`, in a later frame.
    void Abort();

    /// For the client, once the exchange has ended.
    void Deliver();

private:
    std::shared_ptr<Exchange> exchange;
};

/// The HTTP client. It speaks http and https only, also on redirects, checks certificates, keeps connections for
/// reuse, and logs nothing. A failure is a response, never an exception.
namespace HttpClient {

/// Returns at once. The request completes exactly once, on the main thread, and never inside this call.
Ref<HttpTransfer> Start(HttpRequest request, HttpCallback completed = nullptr);

/// Blocks the calling thread, which may be any. A stop aborts the request at once.
HttpResponse Fetch(HttpRequest request, std::stop_token stop = {});

}  // namespace HttpClient
}  // namespace Platform
