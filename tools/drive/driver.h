#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/error_watch.h"

namespace Drive {

/// Runs the app for the steps. The app starts with the first frame that a step asks for, so that the steps before it
/// (`allow`, `size`, `host`, `server`) hold from the very start.
class Driver {
public:
    /// What a restart hands on to the next process, as arguments.
    struct Carried {
        int line = 0;
        std::vector<std::string> steps;  ///< The earlier steps that have to be followed again.
        std::string then;                ///< A step to follow once, after those.
    };

    Driver(Halmora::App::Options options, Carried carried) : options(std::move(options)), carried(std::move(carried)) {}

    /// Follows the steps of the standard input to its end. Throws, naming the step, at the first that fails.
    void Run();

    bool HasStarted() const { return app.has_value(); }
    /// Throws when an unexpected error is logged, or the app quits.
    void RunFrame();
    /// Runs at least one frame. False when the condition is still not met after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Quits the app as a player would, and replaces this process with one that goes on at the next step, after
    /// following `then`, when given.
    [[noreturn]] void Restart(std::string then = {});

    ErrorWatch errors;

private:
    void Quit();

    Halmora::App::Options options;
    Carried carried;
    std::optional<Halmora::App> app;
};

}  // namespace Drive
