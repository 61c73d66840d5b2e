/*
 * Fills an item cell from its data. OnCreate finds the widgets that the template left unset;
 * SetParam then completes the texts through TextsOf, shows the background and count that bg_type
 * selects, and hands the picture's address to MJUtils. A name or picture in the data wins over the
 * configured one.
 */
#include "mahjong/hall/widgets/common_item_host.h"

#include "mahjong/hall/core/common_tools.h"
#include "mahjong/hall/util/mj_utils.h"

namespace Halmora {

using namespace Platform;

namespace {

CommonItemShowData TextsOf(const CommonItemHostData& item) {
    CommonItemShowData texts{.purl = item.purl, .name = item.name, .count = CommonTools::Number2String(item.count)};
    const auto config = CommonTools::GetItemConfig(item.itemId);
    if (!config) return texts;

    if (texts.name.empty()) texts.name = config->displayName;
    if (texts.purl.empty()) texts.purl = config->picurl;
    texts.desc = config->desc;
    // The category name also decides the wording of the count: without units or a category name
    // the bare number stays. With units "d" a count of "3" becomes "3d", while a permanent item
    // shows a fixed text.
    if (!config->units.empty()) texts.caragoryName = CommonTools::getItemCatagoryName(config->catagoryId);
    if (!texts.caragoryName.empty()) {
        texts.count = CommonTools::IsItemPermanent(config) ? "永久" : texts.count + config->units;
    }
    return texts;
}

template <class T>
void TakeFrom(const Ref<SceneObject>& node, Ref<T>& field) {
    if (!field && node) field = node->GetComponent<T>();
}

}  // namespace

void CommonItemHost::OnCreate() {
    HostUIBase::OnCreate();
    TakeFrom(Item("ui_text_count_1"), ui_text_count_1);
    TakeFrom(Item("ui_text_count_2"), ui_text_count_2);
    TakeFrom(Item("ui_img_icon"), ui_img_icon);
}

void CommonItemHost::SetParam(const Value& objs) {
    itemData = objs.As<CommonItemHostData>();
    itemShowData = TextsOf(itemData);

    // For bg_type 2 the first pair is hidden and the second shown; for 3 both are hidden.
    for (const auto& [variant, count] : {std::pair(1, ui_text_count_1), std::pair(2, ui_text_count_2)}) {
        const bool isShown = itemData.bg_type == variant;
        if (const auto background = Item("ui_img_bg_" + ToText(variant))) background->SetActive(isShown);
        if (!count) continue;
        count->Node()->SetActive(isShown);
        count->SetText(itemShowData.count);
    }
    MJUtils::Instance()->SetAsynImage(ui_img_icon->Node(), itemShowData.purl);
}

}  // namespace Halmora
