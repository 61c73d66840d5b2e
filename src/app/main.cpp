/*
 * Parses the arguments, then runs frames until the app is asked to quit; an exception from any of
 * this, start-up included, is printed and gives status 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/app.h"

int main(int argc, char** argv) try {
    CLI::App parser("The Halmora client.", "halmora");
    Halmora::App::Options options;
    parser.add_flag("--off-screen", options.offScreen, "Open no window");
    if (const auto status = Halmora::App::ParseArguments(parser, options, argc, argv)) return *status;

    Halmora::App app(options);
    while (app.RunFrame()) {
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "halmora: {}\n", error.what());
    return 1;
}
