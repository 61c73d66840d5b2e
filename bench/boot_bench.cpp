/*
 * Times an app from its launch to its first result line, against the launch of a bare program that
 * shows one frame. Each start is a shell command whose output is read through a pipe.
 */
#include <cstdio>

#include "devserver/server.h"
#include "harness.h"
#include "support/temp_dir.h"

namespace {

using namespace Platform;

// Finds a program that lies beside this executable, whatever the working directory is.
std::string Program(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

using Process = std::unique_ptr<FILE, int (*)(FILE*)>;

/// Starts the command, and returns as soon as it has printed its result.
Process RunUntilReady(const std::string& command) {
    Process process(popen(command.c_str(), "r"), pclose);
    for (std::array<char, 256> line; process && std::fgets(line.data(), line.size(), process.get());) {
        if (line[0] == '=') return process;
    }
    // Reached when popen fails, or when the output ends without a line that begins with '='.
    throw IoError("This did not get ready: {}", command);
}

void TimeStarts(benchmark::State& state, const std::string& command) {
    // The first start downloads the content, and warms the machine's caches.
    RunUntilReady(command);
    for (auto _ : state) {
        Process process = RunUntilReady(command);
        state.PauseTiming();
        // The deleter is pclose, which waits for the child to exit. Doing it here keeps the
        // shutdown out of the measured time and lets the next start run alone.
        process.reset();
        state.ResumeTiming();
    }
}

void StartApp(benchmark::State& state) {
    const Testing::TempDir folder;
    const DevServer::Server server({.state = folder / "server"});
    Files::WriteText(folder / "steps", "wait LoginView\nlua return 'ready'\n");
    TimeStarts(
        state,
        fmt::format("XDG_CONFIG_HOME='{0}' '{1}' --unthrottled --config '{0}/server/config.json' --data '{0}/data' "
                    "'{0}/steps' 2>/dev/null",
                    folder.Path(), Program("halmora-drive")));
}

void StartBareProgram(benchmark::State& state) { TimeStarts(state, fmt::format("'{}'", Program("halmora-bare"))); }

const Bench::Ratio kWarm("boot.warm", 3, StartApp, StartBareProgram);

}  // namespace
