#pragma once

#include <functional>
#include <string_view>

#include "platform/core/delegate.h"
#include "platform/core/math.h"

/// The immediate-mode GUI of the debug panels, drawn over everything else. It takes no input. Rectangles are screen
/// pixels from the top left, and texts may carry colour and size tags.
///
///     void OnEnable() override { Gui::Pass() += {this, &Panel::Draw}; }
///     void OnDisable() override { Gui::Pass() -= {this, &Panel::Draw}; }
///
/// The drawing calls throw `StateError` outside the pass.
namespace Platform::Gui {

struct Style {
    Color color{1, 1, 1, 1};
    int fontSize = 16;
};

/// Called once a frame, each listener as a boundary. While nobody listens, the GUI costs nothing.
Chain<>& Pass();

/// A dark panel with its title at the top.
void Box(const Rect& area, std::string_view title = {}, const Style& style = {});
/// A box that looks like a button.
void ButtonBox(const Rect& area, std::string_view text, const Style& style = {});

/// Wraps at the area's width.
void Label(const Rect& area, std::string_view text, const Style& style = {});
/// How high such a label comes out.
float LabelHeight(float width, std::string_view text, const Style& style = {});
/// At the screen's left edge, below the previous label that was placed this way.
void Label(std::string_view text, const Style& style = {});

/// Shows through `window` what `draw` puts into `content`, scrolled by `position`.
void ScrollView(const Rect& window, Vec2 position, const Rect& content, const std::function<void()>& draw);

}  // namespace Platform::Gui
