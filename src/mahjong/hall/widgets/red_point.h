#pragma once

#include "framework/ui/host_ui_base.h"
#include "mahjong/hall/player/red_dot_records.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Halmora {

/// A badge that follows a counter of `MJRedPointManager`. Its parameter is the key.
class RedPointViewCommon : public VelKit::HostUIBase {
public:
    void OnCreate() override;
    void SetParam(const Value& key) override;

    std::string CurrentKey;
    std::optional<RedDotData> red_data;

private:
    void Refresh(Args = {});
};

/// A badge that shows what its owner tells it. Any parameter but a `Param` hides it.
class RedPoint : public VelKit::HostUIBase {
public:
    struct Param {
        bool isRed = false;
        int32_t redNum = -1;  ///< Negative for a plain dot.
        Value data;           ///< For the owner.
    };

    void SetParam(const Value& objs) override;
    virtual void RefreshUI(const Param& value);

    Ref<Platform::Image> redObj;
    Ref<Platform::Image> redNumObj;
    Ref<Platform::Label> redNumText;
    Param param;
};

}  // namespace Halmora
