/*
 * Builds the coloured text of the on-screen console. `Feed` receives log entries, gives them the
 * console's line ends and passes them to `Log` on the main thread. `Log` stamps and wraps them,
 * and appends them to the shared text along with its line count. `Init` has to run first, because
 * `Log` drops everything until `isLog` is set.
 */
#include "framework/debug/debug_console.h"

#include "framework/debug/debug_panel_behaviour.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

DebugConsole::Type TypeOfEntry(const LogEntry& entry) {
    // Tested before the level, so that an exception keeps its own colour whatever level it was
    // logged at.
    if (entry.isException) return DebugConsole::kException;
    if (entry.level == LogLevel::Error) return DebugConsole::kError;
    return entry.level == LogLevel::Warning ? DebugConsole::kWarning : DebugConsole::kInfo;
}

void Feed(const LogEntry& entry) {
    // The console counts only the line ends of its own kind.
    const auto append = [text = Join(SplitLines(entry.message), kLineEnd), type = TypeOfEntry(entry)] {
        DebugConsole::Log(text, type);
    };
    // The lambda owns its text and type, so a posted call does not depend on `entry`, which is
    // only a reference.
    MainThread::IsCurrent() ? append() : MainThread::Post(append);
}

}  // namespace

void DebugConsole::Init() {
    if (Scene::FindComponent<DebugPanelBehaviour>()) return;
    Clear();
    const auto object = SceneObject::Create("Debug Console");
    object->MakePersistent();
    object->AddComponent<DebugPanelBehaviour>();
    // A screen 1080 pixels wide gives 1080 / 9 = 120 characters a line.
    perCharCountInLine = static_cast<int32_t>(Screen::Width() / perCharPixel_w);
    // The listener is added once, even if the panel is gone and `Init` makes another. A second one
    // would show each entry twice.
    if (!std::exchange(isLog, true)) Platform::Log::AddListener(&Feed);
}

void DebugConsole::Log(const Value& message, int32_t type) {
    if (!isLog) return;
    openLogSwitch = true;
    // The type indexes `colors`, so 0 to 4 are valid.
    if (type < 0 || type >= std::ssize(colors)) return;

    const std::string text =
        fmt::format("[{0}] {1}", DateTime::Now().ToText("hh:mm:ss"), message.IsNone() ? "null" : message.ToString());
    const std::vector<std::string> pieces = Split(text, kLineEnd, EmptyPieces::Drop);
    if (Contains(text, kLineEnd)) lineHeight += static_cast<int32_t>(pieces.size());
    std::string entry, wrapped;
    for (const std::string& piece : pieces) {
        lineHeight += CountLine(piece, wrapped);
        entry.append(wrapped).append(kLineEnd);
    }
    ConsoleLogInfo += fmt::format("<color={0}>{1}</color>", colors[type], entry);
}

void DebugConsole::Clear() {
    ConsoleLogInfo.clear();
    lineHeight = 0;
}

int32_t DebugConsole::CountLine(std::string_view s, std::string& wrapped) {
    std::u16string units = ToUtf16(s);
    // A screen narrower than one character gives a count of 0, and the minimum of 1 prevents a
    // division by zero.
    const size_t width = std::max(perCharCountInLine, 1);
    // Length is counted in UTF-16 units. At a width of 50, 120 units make 120 / 50 + 1 = 3 lines,
    // with two line ends put in. Empty text has none.
    const size_t lines = units.empty() ? 0 : units.size() / width + 1;
    for (size_t line = 1; line < lines; ++line) units.insert(line * width, u"\r\n");
    wrapped = ToUtf8(units);
    return static_cast<int32_t>(lines);
}

// Reading clears the switch, so several entries between two reads count as one signal.
bool DebugConsole::LogSwitch() { return std::exchange(openLogSwitch, false); }

}  // namespace VelKit
