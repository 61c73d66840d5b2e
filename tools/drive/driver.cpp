/*
 * Reads steps one by one, follows them, and runs frames of the app while no full line has arrived.
 * The app is made by the first RunFrame and destroyed by Quit; the error watch is checked after
 * each frame, step and quit. Restart replaces the process and hands its progress on as arguments,
 * which Run picks up before it reads further.
 */
#include "drive/driver.h"

#include <cstring>

#include <unistd.h>

#include "drive/step_source.h"
#include "drive/steps.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/storage/deployment.h"

namespace Drive {

using namespace Platform;

void Driver::Run() {
    // A step may need the deployment before the app has started.
    Deployment::Load(options.config);
    for (const std::string& step : carried.steps) Follow(*this, step);
    if (!carried.then.empty()) Follow(*this, std::exchange(carried.then, {}));

    for (StepSource source; !source.IsAtEnd();) {
        // Before the app starts there are no frames to run, so the read may block. Afterwards a
        // missing line costs one frame and the loop asks again.
        const std::optional<std::string> line = source.TryNext(!HasStarted());
        if (!line) {
            RunFrame();
            continue;
        }
        ++carried.line;
        const std::string step = Trim(*line);
        if (step.empty() || step.starts_with('#')) continue;
        try {
            if (Follow(*this, step) == Effect::OutlastsRestart) carried.steps.push_back(step);
            errors.Check();
        } catch (const std::exception& error) {
            throw Error("line {}, \"{}\": {}", carried.line, step, error.what());
        }
        std::fflush(stdout);
    }
    Quit();
}

void Driver::RunFrame() {
    if (!app) app.emplace(options);
    const bool goesOn = app->RunFrame();
    errors.Check();
    if (!goesOn) throw Error("the app has quit");
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    RunFrame();
    // The clock starts after the first frame, so a slow app start within it does not use up the
    // limit.
    const double deadline = Clock::RealTime() + seconds;
    while (!condition()) {
        if (Clock::RealTime() >= deadline) return false;
        RunFrame();
    }
    return true;
}

void Driver::Quit() {
    app.reset();
    errors.Check();
}

void Driver::Restart(std::string then) {
    // Quitting first lets errors logged during shutdown throw while this process still exists.
    Quit();
    std::vector<std::string> arguments{"halmora-drive", "--config=" + options.config.string(),
                                       fmt::format("--resume-line={}", carried.line)};
    if (!options.data.empty()) arguments.push_back("--data=" + options.data.string());
    if (options.unthrottled) arguments.emplace_back("--unthrottled");
    for (const std::string& step : carried.steps) arguments.push_back("--resume-step=" + step);
    if (!then.empty()) arguments.push_back("--resume-then=" + then);

    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // execv discards whatever the stdio buffers still hold.
    std::fflush(nullptr);
    // Descriptors from 3 up close only if execv succeeds. Standard input stays open, so the next
    // process reads on at the following line.
    close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), pointers.data());
    throw IoError("cannot start again: {}", std::strerror(errno));
}

}  // namespace Drive
