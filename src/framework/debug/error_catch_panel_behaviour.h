#pragma once

#include <string>

#include "framework/debug/text_panel.h"

namespace VelKit {

/// Shows a report of `ErrorCatch` over the screen. Those that follow are dropped until the tester closes it.
class ErrorCatchPanelBehaviour : public TextPanel {
public:
    using Text = const std::string&;

    static inline std::string errorInfo;
    static inline bool showConsole = false;

    /// Starts error capture. Does nothing unless the configuration has debug output on.
    static void Init();
    /// Ends it for good.
    static void Close();
    static void PanelReportException(Text name, Text message, Text stackTrace);

private:
    void Resize(int width, int height) override;
    void Draw() override;
    void OnRelease() override;
};

}  // namespace VelKit
