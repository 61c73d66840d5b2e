#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// Data that templates carry for the scripts and the fishing rules. The host reads none of it.
namespace Halmora {

/// An event at a moment of a timeline.
struct EventMaker : Platform::Component {
    std::string EventName;
    std::string EventParam;
};

/// A tile of a tile map.
struct CustomTile : Platform::Component {
    std::string TileType = "Null";
    int ItemId = 0;
    std::vector<std::string> Params;
};

/// How an image is to be fitted. Each switch says whether the values after it count.
struct ZuvozImageAdapter : Platform::Component {
    bool SetNativeSize = false;
    bool SetLocalScale = false;
    Platform::Vec3 LocalScale{1};
    bool SetAnchoredPosition = false;
    Platform::Vec3 AnchoredPosition;
    bool SetAnchorMin = false;
    Platform::Vec2 AnchorMin{1};
    bool SetAnchorMax = false;
    Platform::Vec2 AnchorMax{1};
    bool SetDeltaSize = false;
    int DeltaWidth = 0;
    int DeltaHeight = 0;
};

/// Templates name these two; they have nothing to do.
struct ShortcutButton : Platform::Component {
    void AddShortcut() {}
};
struct InputFieldSelectHandler : Platform::Component {};

}  // namespace Halmora
