#pragma once

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "devserver/faults.h"
#include "devserver/frame_listener.h"
#include "devserver/hall.h"
#include "devserver/players.h"
#include "devserver/seen_secrets.h"
#include "devserver/web_listener.h"
#include "framework/codec/ft_des.h"
#include "platform/storage/files.h"

namespace DevServer {

/// Adds one area to every server that is made. An area is one file in areas/, and no other file mentions it:
///
///     void Install(Server& server) {
///         server.Deploy("cups.rulesUrl", server.Url("/cups/rules"));
///         server.OnHttp("/cups/rules", [](const Request&) { return Reply::Of({{"rounds", 8}}); });
///         server.hall.On("cup_sign_up", [](HallCall& call) {
///             call.player.State<Cups>("cups").signedUp = true;
///             call.Reply({{"code", 0}});
///         });
///         server.OnCommand("cup-end", "", "end the season", [](const Words&) { ...; return ""; });
///     }
///     const Area kArea(Install);
///
/// Areas are installed in no particular order. Several servers can live in one process, so an area keeps its state in
/// its handlers' captures or in `Server::Shared`, never in a static.
struct Area {
    explicit Area(void (*install)(Server&));
};

using Words = std::vector<std::string>;

/// Plays every server that the app talks to, on free loopback ports. It runs from its creation to its destruction.
///
/// Handlers run on the server's threads, but all under one lock, so none needs its own. Whoever touches the server from
/// outside a handler holds `Lock`. A handler refuses a request by throwing.
class Server {
public:
    struct Options {
        Platform::Path state;  ///< Keeps secrets and players from run to run, and receives "config.json".
        Platform::Path build;  ///< Holds the packed content and its key. When empty, the folder above the program's.
    };

    explicit Server(Options options);
    ~Server();

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }

    /// Each host is a first path segment: `Url("/account/")`. With "/test" before it, it is its own test host.
    std::string Url(std::string_view path) const;
    /// Answers GET and POST on the path. One that ends in "*" is a prefix. A throw is answered with `Refusal`.
    void OnHttp(std::string path, std::function<Reply(const Request&)> handler);

    /// Opens a socket that sends a seed and then speaks in frames.
    FrameListener& Listen(FrameListener::Handlers handlers);

    /// Ends every fault, and sends what was stalled.
    void Mend();

    /// The handler takes the words after the name, and gives what to print.
    using Command = std::function<std::string(const Words&)>;
    void OnCommand(std::string name, std::string arguments, std::string meaning, Command handler);
    /// Runs one command line, and throws when it fails. It takes the lock itself.
    std::string Control(std::string_view line);

    /// Runs the work once, or again and again, after real seconds.
    void After(double seconds, std::function<void()> work);
    void Every(double seconds, std::function<void()> work);

    /// Sets a member of the deployment file, such as "hall.loginUrl".
    void Deploy(std::string_view key, Json value);
    /// Deploys, and gives, that many random hexadecimal digits, which stay the same from run to run. It is seen.
    std::string Secret(const std::string& key, size_t length);
    /// The same for a value that `make` gives the first time. It is kept, but not deployed.
    Json Kept(const std::string& key, const std::function<Json()>& make);
    const JsonObject& Deployment() const { return deployment; }

    /// The one `T` of this server, made on first use, for what several areas share.
    template <class T>
    T& Shared() {
        std::shared_ptr<void>& slot = shared[typeid(T).name()];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    const Options options;

private:
    struct CommandEntry {
        std::string arguments;
        std::string meaning;
        Command handler;
    };

    Reply Answer(const Request& request);
    Reply Route(const Request& request);
    std::string Help() const;
    void RunTimers(std::stop_token stop);
    void Stop();

    std::recursive_mutex mutex;
    JsonObject deployment;
    JsonObject kept;
    std::map<std::string, std::shared_ptr<void>> shared;
    std::map<std::string, std::function<Reply(const Request&)>> routes;
    std::map<std::string, CommandEntry> commands;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> timers;
    std::list<FrameListener> listeners;
    WebListener web;
    std::jthread timerThread;

public:
    Faults faults;
    /// Lists, in "secrets-seen.txt" of the state folder, what this run handed out or checked.
    SeenSecrets seen;
    Players players;
    Hall hall;
    /// What the token codec and the request signature use.
    const VelKit::FtDes::Secrets codec;
};

/// A word of a command; throws when there are too few.
const std::string& Word(const Words& words, size_t index);
/// The words from the index on, as one JSON document.
Json JsonFrom(const Words& words, size_t index = 0);

}  // namespace DevServer
