#pragma once

#include "framework/debug/text_panel.h"

namespace VelKit {

/// Two buttons in the screen's top left corner, and the panels that they open: the console's log, and the other
/// players' tiles that scripts leave in `Util::gmPlayerTiles`.
class DebugPanelBehaviour : public TextPanel {
public:
    bool showConsole = false;
    bool showGMTiles = false;
    bool autoScrollToEnd = true;
    Rect debugButton, clearButton, gmTiles, closeGMButton;

private:
    void Resize(int width, int height) override;
    void Draw() override;
    void OnRelease() override;

    void DrawTilePanel();
    void DrawTiles() const;
    void DrawLogPanel();

    // A tap waits in its flag until the button that it belongs to is drawn.
    bool isDebug = false;
    bool isGM = false;
    bool isClose = false;
    bool isClear = false;
    bool hideAll = false;  ///< A panel is open.
};

}  // namespace VelKit
