#pragma once

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace Halmora {

/// The whole client: the platform started, the floors wired together, and the first scene on its way. A process holds
/// one, once. Ctrl-C, a termination signal and closing the window all ask it to quit after the current frame.
class App {
public:
    struct Options {
        std::filesystem::path config;
        std::filesystem::path data;  ///< Empty for the user's own data folder.
        bool offScreen = false;
        bool unthrottled = false;
    };

    /// Reads the options above, and those that the program has added to the parser. Gives the status to exit with when
    /// the arguments only ask for help, or are wrong.
    static std::optional<int> ParseArguments(CLI::App& parser, Options& options, int argc, char** argv);

    explicit App(const Options& options);
    App(const App&) = delete;
    ~App();

    /// Waits until the next frame is due, and runs it. False once the app has been asked to quit.
    bool RunFrame();

private:
    void WaitForFrame() const;

    bool unthrottled;
    double frameStart;
};

}  // namespace Halmora
