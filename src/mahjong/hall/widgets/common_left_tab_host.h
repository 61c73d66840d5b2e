#pragma once

#include "framework/ui/host_ui_base.h"
#include "mahjong/vocabulary.h"
#include "platform/ui/widgets/toggle_group.h"

namespace Halmora {

namespace CommonLeftTabHostEvent {
/// A tab has been selected. The argument is its `CommonLeftTabHostData`.
inline constexpr char EVENT_COMMON_LEFT_TAB_TOGGLE[] = "EVENT_COMMON_LEFT_TAB_TOGGLE";
}  // namespace CommonLeftTabHostEvent

struct CommonLeftTabHostData {
    Ref<Platform::ToggleGroup> group;
    std::string selectIndex;  ///< The `index` of the tab that starts selected.
    std::string index;
    std::string name;  ///< The label.
    std::string type;  ///< Tells one bar from another.
    std::string key;
    std::string tagname;
    std::string tag;  ///< The key of its red dot, if it has one.
};

/// A tab that announces its selection on the bus. Its parameter is a `CommonLeftTabHostData`: `Value(data)`.
class CommonLeftTabHost : public VelKit::HostUIBase {
public:
    void OnStart() override;
    void SetParam(const Value& objs) override;

    std::shared_ptr<CommonLeftTabHostData> Tabdata;
    bool isOn = false;      ///< It starts selected.
    bool isChange = false;  ///< It is selected now.

protected:
    virtual const char* ToggleEvent() const { return CommonLeftTabHostEvent::EVENT_COMMON_LEFT_TAB_TOGGLE; }

private:
    void Refresh();
    void OnToggle(bool state);
};

}  // namespace Halmora
