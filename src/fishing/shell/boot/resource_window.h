#pragma once

#include "fishing/shell/boot/resource_events.h"
#include "fishing/vocabulary.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Fish {

struct ResMessageBoxMgr {
    /// Opens the built-in "bootMessageBox". Its button calls back and then closes it; without a callback it has none.
    static void ShowMessageBox(const std::string& content, const Ref<SceneObject>& parent, Callback onClickTry);
};

/// The launch scene's view of the update flow: a line of text, a bar, and for each failure a box that tries again.
///
/// Below it lie "gift_node" and the layouts "bootLoading" and "bootLoadingPortrait", each with "bootInfo/tips" and
/// "bootSlider/progress".
class ResourceWindow : public Component {
public:
    /// The newest window.
    static Ref<ResourceWindow>& Instance();

    /// Clears the window, and starts to listen to the flow.
    void Initialize();
    /// Takes the layout that fits the screen's shape, and clears it.
    void SetUI();
    void OnCanvasChange(Args);

    /// The window that sends the player to install a newer app.
    Platform::Routine ShowForceUpdateWindow(bool delayShow);
    void OnClickUpdate();
    void OnClickClose();

    void OnCreate() override { Instance() = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The reaction to each message.
    template <class Fields>
    void OnHandleEvent(const Fields& message);
    template <class... Fields>
    void Listen();

    void ShowState(EResourceStates state);
    void ShowDownload(int64_t totalBytes, int64_t currentBytes);
    void ShowPercent(const std::string& textKey, float fraction);
    void OfferRetry(const std::string& textKey, EResourceOperation operation);

    Platform::MessageGroup _eventGroup;
    bool _froceUpdate = false;  ///< The new-app window cannot be closed.
    std::string _installURL;
    Ref<SceneObject> _updateObj;

    Ref<SceneObject> _bootInfoRoot;
    Ref<SceneObject> _bootSliderRoot;
    Ref<Platform::Label> _bootTips;
    Ref<Platform::Label> _progress;
    Ref<Platform::Slider> _bootSlider;
    Ref<SceneObject> _giftObj;
};

}  // namespace Fish
