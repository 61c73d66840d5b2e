/*
 * Starts the client in a fixed order, runs it frame by frame and takes it down again. The
 * constructor readies the process, files, display and sound, then wires the parts together and
 * loads the first scene. `RunFrame` sleeps until the frame is due, polls the input and steps the
 * loop by the real time since the last start. Signals merely request a quit, which `RunFrame`
 * reports after its step.
 */
#include "app/app.h"

#include <csignal>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/wiring/wiring.h"
#include "platform/audio/audio_output.h"
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/input/devices.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kBadArguments = 2;

void QuitOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { FrameLoop::RequestQuit(); });
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

std::optional<int> App::ParseArguments(CLI::App& parser, Options& options, int argc, char** argv) {
    parser.add_option("--config", options.config, "The deployment file")
        ->type_name("FILE")
        ->required()
        ->check(CLI::ExistingFile.description(""));
    parser.add_option("--data", options.data, "The writable data folder")->type_name("DIR");
    parser.add_flag("--unthrottled", options.unthrottled, "Run frames as fast as they come");
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // `CLI::Success`, thrown for a request such as help, derives from `ParseError`, so it has
        // to be caught first.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return kBadArguments;
    }
}

App::App(const Options& options) : unthrottled(options.unthrottled) {
    // Before the first thread: each thread that decodes, fetches or hashes would otherwise get an arena of its own.
    Process::TuneAllocator();
    QuitOnSignals();
    Deployment::Load(options.config);
    // Has to come before the drafts are deleted, which looks in the writable folder.
    if (!options.data.empty()) Folders::SetWritable(options.data);
    Files::DeleteDrafts(Folders::Writable(), std::filesystem::file_time_type::clock::now());
    Display::Open({.offScreen = options.offScreen});
    if (options.offScreen) AudioOutput::Use(AudioOutput::Sink::Silent);

    // The wiring is finished before the first scene loads, so that its objects find their ports
    // filled.
    WirePlatform();
    WireFramework();
    WireNet();
    WireToBoot();
    WireBoot();
    WireToFishing();
    WireFishing();
    WirePresentation();
    WireFishingKit();
    WireMahjong();

    Scene::Load("Main");
    // Taken after the load, or the first step would count the loading as game time.
    frameStart = Clock::RealTime();
}

App::~App() {
    FrameLoop::ShutDown();
    Guard("saving the settings", Settings::Save);
    Display::Close();
}

bool App::RunFrame() {
    if (!unthrottled) WaitForFrame();
    // The step is measured from start to start, so it includes the sleep.
    const double previous = std::exchange(frameStart, Clock::RealTime());
    Devices::Poll();
    FrameLoop::Step(frameStart - previous);
    return !FrameLoop::IsQuitRequested();
}

void App::WaitForFrame() const {
    const int cap = Screen::GetSettings().targetFrameRate;
    // Counted from the frame's start, so its work is part of the interval: at a cap of 50, a frame
    // that took 8 ms sleeps 12. A late frame gives a negative time, which does not sleep.
    const double due = frameStart + 1.0 / (cap > 0 ? cap : kDefaultFrameRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(due - Clock::RealTime()));
}

}  // namespace Halmora
