/*
 * Serves HTTP on a loopback port through httplib. The constructor already binds the port, so
 * `Port` can be used in addresses before `Start` lets requests in. Each request is then turned
 * into a `Request` by `Read`, answered by the callback on one of the pool's threads, cut to a
 * requested range by `Slice`, and sent by `Write`, which also acts out the reply's fault.
 */
#include "devserver/web_listener.h"

#include <thread>

#include <httplib.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/http/url.h"

namespace DevServer {

using namespace Platform;

namespace {

/// Enough for a downloader's parallel requests to stall, and a command still to get through.
constexpr size_t kThreads = 48;

// The library's own parser drops a value's trailing "=".
void AddParameters(std::string_view form, Halmora::QueryParams& parameters) {
    // Each pair is split at its first "=", so "sign=ab==" keeps "ab==". A pair without one is
    // skipped, and a repeated name takes the last value. As the form is added after the query, it
    // wins over it.
    for (std::string_view pair : SplitViews(form, '&')) {
        const size_t equals = pair.find('=');
        if (equals != pair.npos) parameters[UrlDecode(pair.substr(0, equals))] = UrlDecode(pair.substr(equals + 1));
    }
}

Request Read(const httplib::Request& raw) {
    Request request{.path = raw.path, .body = raw.body};
    // Taken from the raw target, which is still encoded, because signed queries are noted as they
    // were sent.
    if (const size_t mark = raw.target.find('?'); mark != raw.target.npos) request.query = raw.target.substr(mark + 1);
    for (const auto& [name, value] : raw.headers) request.headers[ToLower(name)] = value;
    AddParameters(request.query, request.parameters);
    if (Contains(request.headers["content-type"], "urlencoded")) AddParameters(raw.body, request.parameters);
    for (const auto& [name, part] : raw.files) request.parameters[name] = part.content;
    return request;
}

/// A missing bound of the range is negative.
void Slice(Reply& reply, httplib::Range range, httplib::Response& response) {
    const ssize_t size = std::ssize(reply.body);
    auto [first, last] = range;
    // For a body of 100 bytes, "bytes=-10" arrives as first -1 and last 10. The exchange takes the
    // 10 as a count, giving first 90, and leaves last at -1, which the next line turns into 99.
    if (first < 0) first = std::max<ssize_t>(0, size - std::exchange(last, -1));
    if (last < 0 || last >= size) last = size - 1;

    // With 100 bytes, "50-200" is trimmed to 50-99, while "100-" gives first 100 and last 99 and
    // is answered with 416. An empty body fits no range.
    const bool fits = first <= last;
    reply.status = fits ? 206 : 416;
    reply.body = fits ? reply.body.substr(first, last - first + 1) : "";
    response.set_header("Content-Range",
                        fits ? fmt::format("bytes {}-{}/{}", first, last, size) : fmt::format("bytes */{}", size));
}

void Write(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.fault == Fault::Corrupt) Corrupt({reinterpret_cast<uint8_t*>(reply.body.data()), reply.body.size()});
    if (reply.fault != Fault::Drop && reply.fault != Fault::Cut) {
        response.set_header("Content-Type", reply.contentType);
        response.body = std::move(reply.body);
        return;
    }
    // The headers promise the whole length, but the provider gives up early, so the client sees
    // the transfer break off. A cut reply of 101 bytes sends 50 of them, and a dropped one sends
    // none. The length is at least 1 because httplib would not call the provider for an empty
    // body. The reply is captured by copy, as the provider runs after this function has returned.
    response.set_content_provider(std::max<size_t>(reply.body.size(), 1), reply.contentType,
                                  [reply](size_t, size_t, httplib::DataSink& sink) {
                                      if (reply.fault == Fault::Cut)
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

// The thread runs `server`, so it is declared after it and is destroyed first.
struct WebListener::State {
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

WebListener::WebListener() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    // httplib takes a raw pointer here and deletes the pool itself, hence the `release`.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // An idle connection would hold a thread, and hold up `Stop`.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    // The library's own backlog is so short that parallel downloads would wait a second for a retry.
    int listening = -1;
    // httplib offers the socket only through this callback. It has already called `listen` when
    // the binding returns, and the second call below just raises the backlog. The callback refers
    // to a local variable, so it is removed again before the constructor ends.
    server.set_socket_options([&listening](int socket) { listening = socket; });
    state->port = server.bind_to_any_port("127.0.0.1");
    server.set_socket_options(nullptr);
    if (state->port <= 0 || listen(listening, SOMAXCONN) != 0) throw IoError("No loopback port is free");
}

WebListener::~WebListener() { Stop(); }

int WebListener::Port() const { return state->port; }

void WebListener::Start(std::function<Reply(const Request&)> answer) {
    const auto handle = [answer](const httplib::Request& raw, httplib::Response& response) {
        Reply reply = answer(Read(raw));
        // The library would apply a range to any reply, whatever its status.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(raw).ranges, {});
        // Only a single range on a successful reply is honoured; a request for several gets the
        // whole body with status 200. A fault is applied afterwards, in `Write`, and so affects
        // the slice.
        if (ranges.size() == 1 && reply.status == 200) Slice(reply, ranges.front(), response);
        Write(std::move(reply), response);
    };
    httplib::Server& server = state->server.Get(".*", handle).Post(".*", handle);
    // `Start` returns only once the loop is running. A `stop` that came earlier could have no
    // effect and leave the join in `Stop` waiting.
    state->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

void WebListener::Stop() {
    // This makes `Stop` harmless before `Start` and when repeated, as happens when the destructor
    // follows an explicit call.
    if (!state->thread.joinable()) return;
    state->server.stop();
    state->thread.join();
}

}  // namespace DevServer
