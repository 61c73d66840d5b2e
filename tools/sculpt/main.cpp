/*
 * Command-line tool that reads a JSON recipe, builds the figure, samples its motions and writes
 * both as a .glb file. What is thrown on the way is caught in one place, reported with the
 * recipe's name and answered with exit status 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/storage/files.h"
#include "sculpt/glb.h"

using namespace Platform;
using namespace Sculpt;

int main(int argc, char** argv) {
    CLI::App app("Makes a model from a recipe. docs/content.md describes recipes.");
    std::string input, output;
    app.add_option("RECIPE", input, "A JSON recipe")->required();
    app.add_option("OUTPUT", output, "The .glb file to write")->required();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("halmora-sculpt: {}\n", error.what()); });
    // The macro returns from main by itself, for bad arguments and for --help.
    CLI11_PARSE(app, argc, argv);

    try {
        const Recipe recipe = Recipe::Read(ParseJson(Files::ReadText(input)));
        const Figure figure(recipe);
        // Without a spine there are no bones to move.
        const auto motions = recipe.spine ? MakeMotions(figure.bones, recipe.spine->seconds) : std::vector<Motion>();
        Files::Write(output, WriteGlb(figure, motions));
    } catch (const std::exception& error) {
        std::cerr << "halmora-sculpt: " << input << ": " << error.what() << '\n';
        return 1;
    }
}
