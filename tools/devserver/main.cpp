/*
 * Runs one server in the foreground until a signal ends it. The server starts its own threads
 * while it is constructed, and the main thread then does nothing but wait. Leaving the try block
 * destroys the server, which stops those threads and saves the players.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "devserver/server.h"

int main(int argc, char** argv) {
    DevServer::Server::Options options;
    CLI::App parser("Serves the sample content and plays every server, on free loopback ports.", "halmora-devserver");
    parser
        .add_option("--state", options.state, "Keeps secrets and players, and receives the deployment file config.json")
        ->type_name("DIR")
        ->required();
    parser.add_option("--build", options.build, "The build folder whose content is served")->type_name("DIR");

    // They are blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        // Parsing sits inside the try because CLI11 reports "--help" by throwing `CLI::Success`.
        // That type is also a `std::exception`, so its handler has to come first, or asking for
        // help would exit with 2.
        parser.parse(argc, argv);
        DevServer::Server server(options);
        fmt::print("Listening on {}, as {} says. Commands:\n{}", server.Url("/"),
                   (options.state / "config.json").native(), server.Control("help"));
        // Output to a pipe is buffered in full, and the wait that follows would hold the line back
        // from whoever started the program.
        std::fflush(stdout);
        int ending = 0;
        return sigwait(&endings, &ending);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "halmora-devserver: {}\n", error.what());
        return 2;
    }
}
