/*
 * Command-line front end that turns a JSON recipe into an encoded sound or a sound bank. The
 * recipe's own content picks the branch: a member called "events" leads to a bank, and without it
 * the output's extension decides the format. Exceptions thrown on the way end in one line on
 * stderr that names the recipe, and in exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/json/record.h"
#include "platform/storage/files.h"
#include "synth/recipe.h"

using namespace Platform;

namespace {

Bytes MakeBank(const Synth::BankRecipe& recipe) {
    SoundBank bank{recipe.events};
    for (const auto& [name, sound] : recipe.sounds)
        bank.sounds[name] = EncodeSound(Synthesise(sound), SoundFormat::Ogg);
    return bank.Write();
}

Bytes MakeFile(const Json& recipe, const std::string& extension) {
    // For a bank the extension is never looked at.
    if (HasMember(recipe, "events")) return MakeBank(FromJson<Synth::BankRecipe>(recipe));
    const std::map<std::string, SoundFormat> formats{
        {".wav", SoundFormat::Wav}, {".ogg", SoundFormat::Ogg}, {".mp3", SoundFormat::Mp3}};
    if (!formats.contains(extension)) throw ArgumentError("A sound's name must end in .wav, .ogg or .mp3");
    return EncodeSound(Synthesise(FromJson<Synth::Recipe>(recipe)), formats.at(extension));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes a sound or a sound bank from a recipe. docs/sound.md describes recipes.");
    std::string recipe, output;
    app.add_option("RECIPE", recipe, "A JSON recipe; one with \"events\" makes a bank")->required();
    app.add_option("OUTPUT", output, "The file to write; a sound's ends in .wav, .ogg or .mp3")->required();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("halmora-synth: {}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    try {
        // The arguments are evaluated before the write begins, so a recipe that fails leaves an
        // existing output file as it was.
        Files::Write(output, MakeFile(ParseJson(Files::ReadText(recipe)), Path(output).extension()));
    } catch (const std::exception& error) {
        std::cerr << "halmora-synth: " << recipe << ": " << error.what() << '\n';
        return 1;
    }
}
