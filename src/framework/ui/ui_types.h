#pragma once

#include <cstdint>

namespace VelKit {

/// A window's layer. Its sorting order is 1000 x (layer - 1) + 100 x its position in the layer.
enum class UIType : int32_t {
    SceneBg = -1,  ///< Always at order 0.
    ItemUI,        ///< List items and embedded pieces: no layer, stack, canvas or window-state event.
    NormalUI,
    MiddleUI,
    PopUpUI,
    GuideUI,
    LoadingUI,
    Click,
    CHANGE,  ///< Asks an open to keep the layer that the template declares.
};

/// How many windows of one name there may be. `Default` becomes `Duplicate` for an item and `Unique` otherwise.
enum class UICounts : int32_t { Default = -1, Unique, Duplicate };

/// The background that a window wishes for.
enum class UIEffect : int32_t {
    None,
    GaussianBlur,  ///< Shows nothing.
    BlackBg,       ///< Nearly black, and catches the clicks below the window.
    OpacityBg,     ///< The windows below are not drawn.
};

enum class UI_ANI_TYPE : int32_t { NONE, ScaleAni };

/// Names the camera and the canvas of a window. It converts to the integer that the window manager takes.
enum UICameraKey : int32_t {
    UICamera_1 = 1,
    UICamera_2,
    UICamera_3,
    UICamera_4,
    UICamera_5,
    UICamera_6,
    UICamera_7,
    UICamera_8,
    UICamera_9
};

}  // namespace VelKit
