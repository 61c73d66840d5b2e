#include "framework/core/logging.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/core/date_time.h"
#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/file.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace VelKit {

using namespace Platform;

namespace {

/// Once the waiting lines pass this many bytes, the line that passes it writes them out. On a desktop the app never
/// goes to the background, where the hall flushes, and would otherwise hold every line of its life in memory.
constexpr size_t kMostWaitingBytes = 32 << 10;

struct LogFile {
    std::string path;

    std::mutex mutex;  ///< Guards the file and the lines, which any thread adds to.
    std::optional<File> file;
    std::string lines;

    /// Writes the waiting lines, in the order they came, with the lock held. When a write fails part of the way, what
    /// reached the file leaves the lines, so that the next write goes on from the byte after it.
    void WriteOut() {
        if (!file) return;
        const uint64_t before = file->Size();
        try {
            file->Write(AsBytes(lines));
        } catch (const IoError&) {
            lines.erase(0, std::min<uint64_t>(file->Size() - before, lines.size()));
            throw;
        }
        lines = std::string();
    }
};

LogFile& TheLogFile() {
    static Lasting<LogFile> logFile;
    return *logFile;
}

std::string MessageText(std::string_view msg, std::span<const FormatArgument> args) {
    if (args.empty()) return std::string(msg);
    if (!Contains(msg, "{0}")) {
        std::vector<std::string> texts;
        for (const FormatArgument& argument : args) texts.push_back(argument.In(""));
        return std::string(msg) + Join(texts, ",");
    }
    try {
        return FormatWith(msg, args);
    } catch (const FormatError&) {
        return std::string(msg);
    }
}

bool IsFromAnotherDay(const std::string& path) {
    return DateTime::Local(Files::CreationTime(path)).Fields().day != DateTime::Now().Fields().day;
}

}  // namespace

void VAZizev::Write(Category category, std::string_view msg, std::span<const FormatArgument> args) {
    static constexpr std::pair<std::string_view, LogLevel> kCategories[] = {
        {"Info", LogLevel::Info}, {"Warning", LogLevel::Warning}, {"Error", LogLevel::Error}};

    const bool toConsole = IsOutputConsole || IsOutputWebConsole;
    if (!toConsole && !IsOutputFile) return;

    const auto [name, level] = kCategories[static_cast<size_t>(category)];
    const std::string time = DateTime::Now().ToText("[HH:mm:ss.fff]");
    const std::string text = MessageText(msg, args);
    if (toConsole) Log::Write({level, fmt::format("{}{}{}", name, time, text)});
    if (IsOutputFile) {
        LogFile& log = TheLogFile();
        const std::scoped_lock lock(log.mutex);
        log.lines += fmt::format("{}[{}]{}\n\n", time, name, text);
        if (log.lines.size() > kMostWaitingBytes) {
            try {
                log.WriteOut();
            } catch (const IoError&) {
                // Logging never fails: the lines wait for the next flush, which reports the fault.
            }
        }
    }
}

bool VAZizev::Init() {
    if (!IsOutputFile) return true;

    LogFile& log = TheLogFile();
    if (log.path.empty()) {
        const std::string folder = Folders::Writable() + "/";
        Log::Info("###############GetPersistentPath:{}", folder);
        log.path = folder + "log.txt";
    }
    // Under the lock, so that no other thread writes into the old file between its deletion and the new one.
    const std::scoped_lock lock(log.mutex);
    if (Files::Exists(log.path) && IsFromAnotherDay(log.path)) Files::Delete(log.path);
    log.file.emplace(log.path, File::Mode::Append);
    return true;
}

void VAZizev::FlushLog() {
    LogFile& log = TheLogFile();
    const std::scoped_lock lock(log.mutex);
    log.WriteOut();
}

void VAZizev::Assert(bool condition, std::string_view message) {
    if (!condition) Log::Error(std::string(message));
}

}  // namespace VelKit
