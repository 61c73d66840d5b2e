#include "framework/debug/error_report.h"

#include <optional>

#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr std::string_view kUnhandled = "Unhandled Exception:";
constexpr std::string_view kTraceback = "stack traceback:";
constexpr std::string_view kAt = " at ";
constexpr std::string_view kBlanks = " \t\r\n";

/// How the frames begin that say nothing about the error: containers, callbacks, bare addresses, and this report.
constexpr std::string_view kNoise[] = {
    "System.Collections.Generic.",
    "ShimEnumerator",
    "std.",
    "Platform.Delegate<",
    "Platform.Chain<",
    "bool Platform.Guard<",
    "0x",
    "VelKit.ErrorCatch",
    "VelKit.ErrorReport",
};

/// Where the part occurs, unless it is missing or begins the text.
std::optional<size_t> FindInside(std::string_view text, std::string_view part) {
    const size_t at = text.find(part);
    return at == text.npos || at == 0 ? std::nullopt : std::optional(at);
}

/// Reads "Name: reason". The name has no blanks, and may have colons of its own.
bool ReadHeadline(std::string_view text, ErrorReport& report) {
    const size_t colon = text.substr(0, text.find_first_of(kBlanks)).rfind(':');
    if (colon == text.npos || colon == 0) return false;
    report.name = text.substr(0, colon);
    report.reason = Trim(text.substr(colon + 1));
    return true;
}

void AddFrames(ErrorReport& report, std::string_view frames) { report.trace.append("\n").append(TrimView(frames)); }

void MoveTraceback(const std::string& detail, ErrorReport& report) {
    const auto at = FindInside(detail, kTraceback);
    if (!at) return;
    AddFrames(report, Replace(detail.substr(*at + kTraceback.size()), " [", " \n["));
    report.reason = TrimEnd(detail.substr(0, *at));
}

/// Such a message has its frames on the same line, each after " at ".
void ReadUnhandled(std::string_view text, ErrorReport& report) {
    if (!ReadHeadline(TrimView(text), report)) return;
    if (const size_t dot = report.name.rfind('.'); dot != std::string::npos && dot > 0) report.name.erase(0, dot + 1);

    const std::string detail = report.reason;
    if (const auto at = FindInside(detail, kAt)) {
        report.reason.resize(*at);
        const std::string frames = Replace(detail.substr(*at), kAt, "\n");
        AddFrames(report, Replace(Replace(frames, "in <filename unknown>:0", ""), "[0x00000]", ""));
    }
    if (report.name == "LuaScriptException" && Contains(detail, ".lua")) MoveTraceback(detail, report);
}

/// Turns "at A::B(int) at file:7", a frame of `Error::Stack`, into "A.B(int) (at file:7)".
std::string InReportForm(std::string_view line) {
    if (!line.starts_with("at ")) return std::string(line);
    std::string frame = Replace(line.substr(3), "::", ".");
    if (const size_t at = frame.rfind(kAt); at != std::string::npos)
        return frame.replace(at, kAt.size(), " (at ") + ")";
    return frame.substr(0, frame.rfind(" in /"));
}

/// A file of the project keeps its line number, and loses the folders above the project.
std::string Shortened(const std::string& frame) {
    const std::string lower = ToLower(frame);
    const auto place = FindInside(lower, "(at");
    for (const std::string_view root : {"/src/", "/assets/"}) {
        const auto file = FindInside(lower, root);
        if (place && file) return Replace(frame.substr(0, *place), ":", ".") + "(at " + frame.substr(*file);
    }
    return Replace(frame, ":", ".");
}

bool IsNoise(std::string_view frame) {
    return frame.empty() || Contains(frame, "..ctor") || Contains(frame, "Error.Error(") ||
           std::ranges::any_of(kNoise, [&](std::string_view start) { return frame.starts_with(start); });
}

std::string Cleaned(const std::string& trace) {
    std::string kept;
    for (const std::string& line : SplitLines(trace.empty() ? Error("").Stack() : trace)) {
        if (const std::string frame = InReportForm(TrimView(line)); !IsNoise(frame)) kept += Shortened(frame) + "\n";
    }
    return kept.empty() ? "Empty" : kept;
}

}  // namespace

ErrorReport ErrorReport::Of(const LogEntry& entry) {
    ErrorReport report;
    if (entry.isException) {
        if (ReadHeadline(entry.message, report)) MoveTraceback(std::string(report.reason), report);
    } else if (entry.message.starts_with(kUnhandled)) {
        ReadUnhandled(std::string_view(entry.message).substr(kUnhandled.size()), report);
    }
    if (report.name.empty()) report.name = entry.isException ? "PlatformException" : "PlatformError";
    if (report.reason.empty()) report.reason = entry.message;
    // An exception's own stack only leads into the script, so the script's frames are the inner ones.
    report.trace = Cleaned(entry.isException ? Trim(report.trace + "\n" + entry.stack) : entry.stack + report.trace);
    return report;
}

ErrorReport ErrorReport::Of(const std::exception& error, std::string_view extraMessage) {
    const std::string reason =
        extraMessage.empty() ? error.what() : fmt::format("{}\n***{}", error.what(), extraMessage);
    return {TypeName(typeid(error)), reason, Cleaned(StackOf(error))};
}

}  // namespace VelKit
