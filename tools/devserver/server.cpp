/*
 * Ties the listeners, the web server, the timers and the areas' handlers together under one
 * recursive lock. The constructor installs the areas first, which fill the tables of routes,
 * commands and timers, and then starts the threads that read them. A web request goes through
 * `Answer` to `Route`, which finds the handler and runs it under the lock; commands and timers
 * take the same lock. `Stop` ends the threads before the last save and before the members they use
 * are destroyed.
 */
#include "devserver/server.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/folders.h"

namespace DevServer {

using namespace Platform;
using std::chrono::steady_clock;

namespace {

constexpr std::chrono::milliseconds kTick{10};
constexpr double kSaveInterval = 1;

// A static inside a function is made on the first call, so the `Area` constants of other source
// files can register during static initialisation, whatever their order.
std::vector<void (*)(Server&)>& Areas() {
    static Lasting<std::vector<void (*)(Server&)>> areas;
    return *areas;
}

// Runs as the first initialiser, so the state folder exists before the members after it read from
// it or write to it.
Server::Options Completed(Server::Options options) {
    if (options.build.empty()) options.build = Path(Folders::ReadOnly()).parent_path();
    Files::CreateFolder(options.state);
    // The folder holds secrets and tokens.
    std::filesystem::permissions(options.state, std::filesystem::perms::owner_all);
    return options;
}

JsonObject ReadObject(const Path& file) {
    return Files::Exists(file) ? AsObject(ParseJson(Files::ReadText(file), file.native())) : JsonObject();
}

}  // namespace

Area::Area(void (*install)(Server&)) { Areas().push_back(install); }

// Members are initialised in the order of their declaration. `codec` must stay last, because
// `Secret` uses `options`, `kept`, `deployment` and `seen`.
Server::Server(Options given)
    : options(Completed(std::move(given))),
      kept(ReadObject(options.state / "secrets.json")),
      seen(options.state / "secrets-seen.txt"),
      players(options.state / "players.json"),
      hall(*this),
      codec{Secret("tokenCodec.key", 8), Secret("tokenCodec.prefix", 6), Secret("tokenCodec.suffix", 18)} {
    OnCommand("help", "", "list the commands", [this](const Words&) { return Help(); });
    for (const auto install : Areas()) install(*this);
    Every(kSaveInterval, [this] {
        players.Save();
        seen.Save();
    });

    try {
        for (FrameListener& listener : listeners) listener.Start();
        web.Start([this](const Request& request) { return Answer(request); });
        timerThread = std::jthread([this](std::stop_token stop) { RunTimers(stop); });
        // Written after the listeners have started, so that the addresses in it can already be
        // reached.
        Files::WriteText(options.state / "config.json", WriteJson(deployment, {.indented = true}) + "\n");
    } catch (...) {
        // A constructor that throws gets no destructor call. Without this, the timer thread could
        // still run while `players` and `seen`, which are destroyed before it, are gone.
        Stop();
        throw;
    }
}

Server::~Server() {
    // With the threads ended, the players can be saved without the lock. This save catches what
    // changed since the last timed one, up to about a second before.
    Stop();
    Guard("saving the players", [this] { players.Save(); });
    Guard("listing the secrets seen", [this] { seen.Save(); });
}

void Server::Stop() {
    // The faults end first, as a web thread may be waiting in `AwaitMending` and `web.Stop` waits
    // for its threads. The caller must not hold the lock: `RunTimers` needs it to finish its
    // round, and the join below would never return.
    faults.End();
    for (FrameListener& listener : listeners) listener.Stop();
    web.Stop();
    timerThread = {};
}

std::string Server::Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", web.Port(), path); }

void Server::OnHttp(std::string path, std::function<Reply(const Request&)> handler) {
    routes[std::move(path)] = std::move(handler);
}

Reply Server::Answer(const Request& request) {
    Reply reply = Route(request);
    // The fault is taken after the handler ran, so a request whose reply gets lost has still had
    // its effect. `Route` has released the lock by now, so a stalled reply does not block other
    // requests or the command that mends it.
    reply.fault = faults.Take(request.path);
    if (reply.fault == Fault::Stall) faults.AwaitMending();
    return reply;
}

Reply Server::Route(const Request& request) {
    // Cutting 5 characters keeps the second slash: "/test/hall/x" becomes "/hall/x".
    const std::string path = request.path.substr(request.path.starts_with("/test/") ? 5 : 0);
    const auto lock = Lock();
    auto route = routes.find(path);
    for (size_t length = path.size(); route == routes.end() && length > 0; --length) {
        route = routes.find(path.substr(0, length) + "*");
    }
    if (route == routes.end()) return {.status = 404};
    // Noted before the handler runs, so that the secrets of a refused request are listed too.
    seen.NoteRequest(request);
    try {
        Reply reply = route->second(request);
        seen.NoteReply(reply);
        return reply;
    } catch (const std::exception& error) {
        Log::Warning("Refused {}: {}", path, error.what());
        return Refusal(error.what());
    }
}

FrameListener& Server::Listen(FrameListener::Handlers handlers) {
    // A list keeps its elements in place, so the reference stays valid when more listeners are
    // added. The constructor starts them once the areas are installed.
    return listeners.emplace_back(mutex, faults, std::move(handlers));
}

void Server::Mend() {
    faults.Mend();
    for (FrameListener& listener : listeners) {
        for (const auto& peer : listener.Peers()) peer->Release();
    }
}

void Server::OnCommand(std::string name, std::string arguments, std::string meaning, Command handler) {
    if (!commands.try_emplace(name, std::move(arguments), std::move(meaning), std::move(handler)).second) {
        throw KeyError("Two areas have the command \"{}\"", name);
    }
}

std::string Server::Control(std::string_view line) {
    const auto lock = Lock();
    const Words words = SplitAny(line, " \t\r\n", EmptyPieces::Drop);
    // `Word` throws on an empty line, so `words[0]` exists in the message below.
    const auto command = commands.find(Word(words, 0));
    if (command == commands.end()) throw KeyError("There is no command \"{}\"; try \"help\"", words[0]);
    return command->second.handler(Words(words.begin() + 1, words.end()));
}

std::string Server::Help() const {
    std::string help;
    for (const auto& [name, command] : commands) {
        help += fmt::format("{:<36} {}\n", name + " " + command.arguments, command.meaning);
    }
    return help;
}

void Server::After(double seconds, std::function<void()> work) {
    const auto delay = std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(seconds));
    timers.emplace(steady_clock::now() + delay, std::move(work));
}

void Server::Every(double seconds, std::function<void()> work) {
    After(seconds, [this, seconds, work] {
        // The next run is scheduled before the work, so a throw does not end the series. The
        // interval counts from when this run began, not from when it was due, so delays add up.
        Every(seconds, work);
        work();
    });
}

void Server::RunTimers(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(kTick);
        const auto lock = Lock();
        // The time is read once for the round. Work that schedules more work with no delay gets a
        // due time that is not before it, so that waits for the next tick instead of keeping this
        // loop going.
        for (const auto now = steady_clock::now(); !timers.empty() && timers.begin()->first < now;) {
            // The entry leaves the map before it runs, so the work is free to add timers.
            Guard("running a server's timer", timers.extract(timers.begin()).mapped());
        }
    }
}

void Server::Deploy(std::string_view key, Json value) {
    JsonObject* object = &deployment;
    const std::vector<std::string_view> names = SplitViews(key, '.');
    for (std::string_view name : std::span(names).first(names.size() - 1)) {
        // `emplace` leaves an existing object alone, so "hall.a" and "hall.b" end up in the same
        // "hall". The last name, set below, does replace an earlier value.
        object = &object->emplace(name, JsonObject()).first->value().as_object();
    }
    (*object)[names.back()] = std::move(value);
}

std::string Server::Secret(const std::string& key, size_t length) {
    // The length counts only when the secret is first made; a kept one returns as it is. In `kept`
    // the dotted key is one flat name, while `Deploy` nests it.
    const Json secret = Kept(key, [length] { return Json(RandomDigits(length)); });
    Deploy(key, secret);
    seen.Note(key, AsString(secret));
    return AsString(secret);
}

Json Server::Kept(const std::string& key, const std::function<Json()>& make) {
    if (!kept.contains(key)) {
        kept[key] = make();
        // Saved before the value is handed out, so that a crash cannot make the next run choose
        // another.
        Files::WriteText(options.state / "secrets.json", WriteJson(kept, {.indented = true}));
    }
    return kept[key];
}

const std::string& Word(const Words& words, size_t index) {
    if (index >= words.size()) throw ArgumentError("The command needs more words; try \"help\"");
    return words[index];
}

Json JsonFrom(const Words& words, size_t index) {
    // An index past the end gives an empty text. The words are joined by single spaces, so a run
    // of spaces inside a JSON string shrinks to one.
    return ParseJson(Join(std::span(words).subspan(std::min(index, words.size())), " "), "the command");
}

}  // namespace DevServer
