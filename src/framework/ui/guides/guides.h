#pragma once

#include <string>

#include "framework/ui/guides/guide_hole.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/image.h"

// The overlays of tutorials. However they are stacked, one click reaches no object twice.
namespace VelKit {

/// Cuts the hole into the image beside it.
class ImageGuide : public Platform::Component, public GuideHole {
public:
    void OnCreate() override { OverlayMaterial(); }

    Ref<Platform::Material> material;

protected:
    Ref<Platform::Material> OverlayMaterial() override;
};

/// Only shows the hole, which closes whenever the component is enabled.
class GuideBase : public ImageGuide {
public:
    static Platform::Vec2 WorldToCanvasPos(CanvasRef targetCanvas, Platform::Vec3 worldPoint);

    void OnEnable() override { CloseHole(); }
};

/// A click in the hole goes on to every element under it.
class RectGuide : public ImageGuide, public Platform::PointerClickHandler {
public:
    void OnPointerClick(const Ref<Platform::PointerEvent>& event) override;
};

/// Is the overlay itself. A click in the hole goes on to the first element under it, or to the ancestor that handles
/// it.
class RectGuideMask : public Platform::Image, public GuideHole, public Platform::PointerClickHandler {
public:
    /// Either may be empty.
    void SetClickCall(Callback inHole, Callback elsewhere);
    void SetCanTouch(bool value) { canTouch = value; }

    void OnPointerClick(const Ref<Platform::PointerEvent>& event) override;

    Callback clickCall;    ///< Runs before the click goes on.
    Callback maskCall;     ///< Runs for every click that does not.
    bool canTouch = true;  ///< When false, the hole counts as mask.

protected:
    Ref<Platform::Material> OverlayMaterial() override { return GetMaterial(); }
};

/// A background that hands each click to the first element behind it, a moment later, even if it has closed by then.
class BGPassEvent : public Platform::Component, public Platform::PointerClickHandler {
public:
    void OnPointerClick(const Ref<Platform::PointerEvent>& event) override;

    std::string NotIncludeStr;  ///< Objects of this name are passed over, as is "ui_btn_touch".
};

}  // namespace VelKit
