#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"

namespace VelKit {

/// The text of the testers' on-screen console, which `DebugPanelBehaviour` shows. Main thread only.
class DebugConsole {
public:
    /// An entry's type is its place in `colors`.
    enum Type : int32_t { kError, kAssert, kWarning, kInfo, kException };

    static constexpr float perCharPixel_h = 18;
    static constexpr float perCharPixel_w = 9;
    static constexpr std::array colors{"#FF0000", "#FFA500", "#FFD700", "#FFFFFF", "#800080"};

    static inline bool isLog = false;
    static inline std::string ConsoleLogInfo;  ///< Every entry, each in a colour tag. It grows until `Clear`.
    static inline int32_t lineHeight = 0;      ///< A number of lines, despite its name.
    static inline int32_t perCharCountInLine = 50;
    static inline bool openLogSwitch = false;

    /// Makes the panel, unless there is one. From then on the platform's log, from any thread, feeds the console.
    static void Init();
    /// Does nothing before `Init`, or with an unknown type.
    static void Log(const Value& message, int32_t type);
    static void Clear();
    /// Breaks the text into lines of `perCharCountInLine`, and returns their number.
    static int32_t CountLine(std::string_view s, std::string& wrapped);
    /// True once after any `Log`.
    static bool LogSwitch();
};

}  // namespace VelKit
