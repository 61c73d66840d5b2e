#pragma once

#include "mahjong/hall/widgets/red_point.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"

namespace Halmora {

/// A tab that tells a callback of its selection. Its parameter is a `Param`: `Value(param)`.
class BaseLeftTab : public VelKit::HostUIBase {
public:
    struct Param {
        bool isRed = false;
        int32_t redNum = -1;  ///< Negative for a plain dot.
        std::string title;
        Ref<Platform::ToggleGroup> toggleGroup;
        Delegate<void(const Ref<BaseLeftTab>& tab, bool isOn)> onSelCbFun;
        Value data;  ///< For the caller.
    };

    void OnCreate() override;
    void SetParam(const Value& objs) override;

    virtual void OnClickTab(bool isOn);
    virtual void _RefreshUI();
    /// Clicks the tab, without the sound. The argument is not used.
    virtual void SetSelect(bool isOn);
    virtual void ShowSelectState();

    Ref<Platform::Toggle> toggle;
    Ref<Platform::Label> selOnText;
    Ref<Platform::Label> selOffText;
    Ref<RedPoint> redPoint;  ///< May be empty.

    Param param;
    bool isChange = false;  ///< It is selected now.
    bool isSimulatedClick = false;

private:
    void OnToggle(bool isOn);
};

}  // namespace Halmora
