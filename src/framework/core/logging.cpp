#include "framework/core/logging.h"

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

    /// Writes the waiting lines, in the order they came, with the lock held.
    void WriteOut() {
        if (!file) return;
        file->Write(AsBytes(lines));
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
    if (Files::Exists(log.path) && IsFromAnotherDay(log.path)) Files::Delete(log.path);
    File file(log.path, File::Mode::Append);
    const std::scoped_lock lock(log.mutex);
    log.file.emplace(std::move(file));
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
