#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free loopback port. Handlers run on its threads; a path without one is a 404.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, as they were sent.
        std::string path;
        std::map<std::string, std::string> parameters;  ///< From the query and from a form body, decoded.
        std::map<std::string, std::string> headers;     ///< By their lower-case names.
        std::string body;                               ///< Of a multipart form: its parts' contents, joined.
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        bool honoursRange = true;             ///< A 200 answers a request for "bytes=N-" as a 206 or a 416.
        size_t cutAfter = std::string::npos;  ///< Announces the whole body, but stops after this many bytes.
        bool hangs = false;                   ///< Goes silent at the cut, or else at the start, until the server ends.
    };

    using Handler = std::function<Reply(const Request&)>;

    enum class Security { None, SelfSigned };

    explicit HttpServer(Security security = Security::None);
    ~HttpServer();

    int Port() const;
    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path = "") const;

    /// Answers every method on this path, in place of any earlier handler. A path that ends in "*" is a prefix.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Reply reply);
    void Serve(const std::string& path, std::string body) { On(path, Reply{.body = std::move(body)}); }
    /// Serves the folder's files below a prefix that ends in "/".
    void ServeFolder(const std::string& prefix, const std::string& folder);

    /// Everything that was asked so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// An address on which nothing listens.
std::string UnreachableUrl();

/// Runs what other threads post to the main thread until the condition holds; false after ten real seconds.
bool RunPostedUntil(const std::function<bool()>& condition);

}  // namespace Testing
