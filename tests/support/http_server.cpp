/*
 * Runs a scriptable HTTP or HTTPS server on cpp-httplib for tests, with replies that can be
 * partial, cut short or silent. A request arrives on a pool thread in `Answer`, which has
 * `Receive` record it and choose a handler, runs that handler, and passes the reply through
 * `Slice` and `Send`. The test's thread adds handlers and reads requests meanwhile, so one mutex
 * guards both, along with the flag that ends hanging replies. The constructor returns once the
 * server is running, and the destructor must release hanging replies before it joins the thread.
 */
#include "support/http_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/core/main_thread.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace Testing {

using namespace Platform;
using namespace std::chrono_literals;

namespace {

// The key and certificate are gone with `dir` when this returns, which works because the library
// loads both in the server's constructor.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const TempDir dir;
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout key -out certificate 2>log",
        dir.Path());
    // The command sends openssl's error output to the log, which becomes the message here.
    if (std::system(command.c_str()) != 0) throw IoError("No certificate: {}", Files::ReadText(dir / "log"));
    return std::make_unique<httplib::SSLServer>((dir / "certificate").c_str(), (dir / "key").c_str());
}

}  // namespace

struct HttpServer::State {
    /// Notes the request, and gives the handler with the longest path that fits it.
    Handler Receive(const Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        // An exact path wins over a prefix. The handler is returned as a copy and runs after the
        // lock is released, so it may itself call `On` or `Requests`.
        if (handlers.contains(request.path)) return handlers[request.path];
        for (size_t length = request.path.size() + 1; length-- > 0;) {
            const auto found = handlers.find(request.path.substr(0, length) + "*");
            if (found != handlers.end()) return found->second;
        }
        return [](const Request&) { return Reply{.status = 404}; };
    }

    void Answer(const httplib::Request& raw, httplib::Response& response) {
        Request request{raw.method, raw.target, raw.path, {raw.params.begin(), raw.params.end()}, {}, raw.body};
        for (const auto& [name, value] : raw.headers) request.headers[ToLower(name)] = value;
        for (const auto& [name, part] : raw.files) request.body += part.content;

        Reply reply = Receive(request)(request);
        // The library would apply a range to any reply, whatever its status.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(raw).ranges, {});
        // Only the start of the first range counts; the reply runs to the end of the body.
        if (!ranges.empty() && reply.honoursRange && reply.status == 200) Slice(reply, ranges.front().first);
        Send(std::move(reply), response);
    }

    static void Slice(Reply& reply, size_t start) {
        const size_t size = reply.body.size();
        const bool fits = start < size;
        reply.status = fits ? 206 : 416;
        reply.headers["Content-Range"] =
            fits ? fmt::format("bytes {}-{}/{}", start, size - 1, size) : fmt::format("bytes */{}", size);
        reply.body.erase(0, start);
    }

    void Send(Reply reply, httplib::Response& response) {
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        // The default cut is the largest size, so an ordinary reply goes this way. After `Slice`,
        // the cut counts from the start of the range.
        if (reply.cutAfter >= reply.body.size()) {
            // Nothing has been sent yet, so the client does not even see a status.
            if (reply.hangs) Hang();
            response.body = std::move(reply.body);
            return;
        }
        // The provider runs after `Send` has returned, hence the copy of the reply. Returning
        // false makes the library drop the connection, so the client gets fewer bytes than the
        // length it was told.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.cutAfter);
                                          if (reply.hangs) Hang();
                                          return false;
                                      });
    }

    void Hang() {
        std::unique_lock lock(mutex);
        // The flag is tested before waiting, so a reply that starts to hang during the shutdown
        // returns at once.
        ended.wait(lock, [this] { return ending; });
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::jthread thread;
};

HttpServer::HttpServer(Security security) : state(std::make_unique<State>()) {
    state->server = security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer();
    state->scheme = security == Security::None ? "http" : "https";
    httplib::Server& server = *state->server;
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    server.Get(".*", answer).Post(".*", answer);
    // The library takes ownership of the raw pointer. A hanging reply occupies one of the 16
    // threads until the end.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(16).release(); };
    // A connection that is kept open would hold up the end of the test.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);

    // The library's own backlog is so short that parallel downloads would wait a second for a retry.
    int listening = -1;
    // This callback is how the socket's number gets out of the library. It refers to a local
    // variable, so it is removed again after the bind.
    server.set_socket_options([&listening](int socket) { listening = socket; });
    state->port = server.bind_to_any_port("127.0.0.1");
    server.set_socket_options(nullptr);
    // A second `listen` on the same socket replaces the backlog that the library chose.
    if (state->port <= 0 || listen(listening, SOMAXCONN) != 0) throw IoError("The test server cannot listen");

    state->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

// The order matters: the thread ends after its pool has finished the running handlers, so joining
// before the hanging ones are woken would wait forever.
HttpServer::~HttpServer() {
    {
        const std::scoped_lock lock(state->mutex);
        state->ending = true;
    }
    state->ended.notify_all();
    state->server->stop();
    state->thread.join();
}

int HttpServer::Port() const { return state->port; }

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", state->scheme, Port(), path);
}

void HttpServer::On(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void HttpServer::On(const std::string& path, Reply reply) {
    // Each call returns a fresh copy, because `Answer` slices and moves from the reply it gets.
    On(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::ServeFolder(const std::string& prefix, const std::string& folder) {
    On(prefix + "*", [prefix, folder](const Request& request) {
        // With the prefix "/files/", a request for "/files/a/b.txt" reads "a/b.txt". The file is
        // read anew each time, so a test may change the folder while the server runs.
        const std::string file = Files::JoinInside(folder, request.path.substr(prefix.size()));
        return Files::Exists(file) ? Reply{.body = std::string(AsChars(Files::Read(file)))} : Reply{.status = 404};
    });
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

// A free port could be given to another test's server; the system never hands this one out.
std::string UnreachableUrl() { return "http://127.0.0.1:1"; }

bool RunPostedUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Posted work runs before each look at the condition, since that work is often what makes it
    // true.
    for (MainThread::RunPosted(); !condition(); MainThread::RunPosted()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace Testing
