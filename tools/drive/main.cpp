/*
 * Parses the command line, points standard input at the steps file if one is given, and runs the
 * driver. An exception from anywhere ends as one line on standard error and exit status 1. The
 * resume options are hidden from the help because Driver::Restart passes them to the next process.
 */
#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "drive/step_source.h"
#include "drive/steps.h"

int main(int argc, char** argv) try {
    CLI::App parser("Runs Halmora off screen and follows steps, one a line, until one fails.", "halmora-drive");
    Halmora::App::Options options{.offScreen = true};
    Drive::Driver::Carried carried;
    std::filesystem::path steps;
    parser.add_option("steps", steps, "The steps; without it, the standard input")->type_name("FILE");
    parser.add_option("--resume-line", carried.line)->group("");
    parser.add_option("--resume-step", carried.steps)->group("");
    parser.add_option("--resume-then", carried.then)->group("");
    parser.footer(Drive::StepsHelp());
    if (const auto status = Halmora::App::ParseArguments(parser, options, argc, argv)) return *status;

    // Off screen there is nobody to listen either.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // This has to precede Run, which reads standard input only. A restarted process gets no file
    // argument and goes on with the inherited descriptor.
    if (!steps.empty()) Drive::StepSource::ReadFrom(steps);
    Drive::Driver(options, carried).Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "halmora-drive: {}\n", error.what());
    return 1;
}
