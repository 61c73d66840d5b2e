#pragma once

#include "framework/ui/host_ui_base.h"
#include "mahjong/hall/widgets/common_item_host_data.h"
#include "mahjong/vocabulary.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Halmora {

/// The texts of an item, completed from its configuration.
struct CommonItemShowData {
    std::string purl;
    std::string name;
    std::string caragoryName;
    std::string desc;
    std::string count;
};

/// The cell of one reward or item. Its parameter is a `CommonItemHostData`: `Value(data)`.
class CommonItemHost : public VelKit::HostUIBase {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    /// Each that the template leaves empty is taken from the node of its name.
    Ref<Platform::Label> ui_text_count_1;
    Ref<Platform::Label> ui_text_count_2;
    Ref<Platform::Image> ui_img_icon;

    CommonItemHostData itemData;
    CommonItemShowData itemShowData;
};

}  // namespace Halmora
