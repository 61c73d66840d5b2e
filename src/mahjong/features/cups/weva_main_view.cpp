/*
 * Runs the second cup's main screen around one chosen play mode. OnCreate takes the manager's mode
 * and subscribes to the drop-down, and OnStart fills it from the cup's result. From there a
 * selection goes through DropdownValueChanged, which passes a changed mode on to WEVAManager.
 * playModes runs parallel to the options, so an option's index finds its id.
 */
#include "mahjong/features/cups/weva_main_view.h"

#include "mahjong/features/cups/weva_manager.h"
#include "platform/ui/rect_transform.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr float kLoneButtonX = 173;
constexpr float kOptionHeight = 78;
constexpr size_t kOptionsInView = 4;

}  // namespace

void WevaMainView::OnCreate() {
    QrkMainView::OnCreate();
    playMode = WEVAManager::Instance()->WevaPlayMode;
    playModeDrop()->valueChanged += {this, &WevaMainView::DropdownValueChanged};
}

void WevaMainView::OnStart() {
    QrkMainView::OnStart();
    initOptions();
}

void WevaMainView::initOptions() {
    const QRKResult& info = WEVAManager::Instance()->Qrkresult;
    if (!info.descPlayModes) {
        HideNode("ui_playmode_drop");
        const Vec3 place = Item("ui_Button")->LocalPosition();
        return Item("ui_Button")->SetLocalPosition({kLoneButtonX, place.y, place.z});
    }

    const Ref<DropDown> drop = playModeDrop();
    std::vector<std::string> options = drop->Options();
    // Options beyond the modes stay in the list, but DropdownValueChanged ignores their indices.
    options.resize(std::max(options.size(), info.descPlayModes->size()));
    for (const auto& [id, title] : *info.descPlayModes) {
        options[playModes.size()] = title;
        playModes.push_back(id);
    }
    drop->SetOptions(std::move(options));
    const auto dropTemplate = RectTransform::Of(drop->Node()->Get("Template"));
    // Three modes give a height of 234 and six give 312, as the list stops growing at four.
    dropTemplate->SetSizeAlong(kVertical,
                               kOptionHeight * static_cast<float>(std::min(playModes.size(), kOptionsInView)));

    const auto last = std::ranges::find(playModes, info.lastPlayMode);
    // The silent set is followed by one explicit call, so the mode is applied once, even when the
    // last mode is not in the list and the drop-down keeps its value.
    if (last != playModes.end()) drop->SetValueWithoutNotify(static_cast<int>(last - playModes.begin()));
    DropdownValueChanged(drop->GetValue());
}

void WevaMainView::DropdownValueChanged(int selectIndex) {
    if (selectIndex >= std::ssize(playModes)) return;
    playMode = playModes[selectIndex];
    const auto cup = WEVAManager::Instance();
    if (playMode != cup->WevaPlayMode) cup->UpdatePlayMode(playMode);
}

}  // namespace Halmora
