/*
 * Gives the competition windows shared ways to fill named nodes with text and pictures and to
 * place other windows below them. Sprites and windows that load later find their node through a
 * reference taken at the time of the call, and check that it still exists before they use it.
 * Preloaded templates are placed at once.
 */
#include "mahjong/features/competition_window.h"

#include "boot/script/common_interface_to_lua.h"
#include "mahjong/hall/util/mj_utils.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void CompetitionWindow::SetText(NodeName node, std::string text) {
    GetUIComponent<Label>(node)->SetText(std::move(text));
}

void CompetitionWindow::SetText(const Ref<SceneObject>& node, std::string text) {
    node->GetComponent<Label>()->SetText(std::move(text));
}

void CompetitionWindow::SetPicture(const Ref<SceneObject>& node, const std::string& url) {
    MJUtils::Instance()->SetAsynImage(node, url, URLImageSizeType::NativeSizeScale, 130);
}

void CompetitionWindow::LoadSpriteInto(NodeName node, const std::string& location, bool takesNativeSize) {
    // The node is looked up now because `node` is only a reference to the caller's string, which
    // may be gone when the sprite arrives.
    CommonInterfaceToLua::LoadSprite(location, [target = Item(node), takesNativeSize](const Ref<Sprite>& sprite) {
        if (!target) return;
        const auto image = target->GetComponent<Image>();
        image->SetSprite(sprite);
        // The native size is that of the sprite, so the sprite has to be set first.
        if (takesNativeSize) image->SetNativeSize();
    });
}

void CompetitionWindow::SetPreloadedPicture(NodeName node, const std::string& texture) {
    GetUIComponent<Image>(node)->SetSprite(Make<Sprite>(GetDependObj(texture).As<Texture>()));
}

void CompetitionWindow::BindClose(NodeName node, Callback action) {
    MJUtils::Instance()->AddCloseButtonListener(Item(node), std::move(action), 0.2f);
}

void CompetitionWindow::OpenInto(NodeName parent, const std::string& windowName, const Value& parameter,
                                 Loaded placed) {
    // The callback keeps its own copies of the node and of `placed`, since loading may outlast
    // this call.
    const auto place = [node = Item(parent), placed](const Ref<UIBase>& window) {
        if (!node) return UIManager::DestroyUI(window);
        window->Node()->SetParent(node, Keep::Local);
        // `placed` runs after the window has its parent, so it can rely on the window's place in
        // the tree. It is empty by default.
        if (placed) placed(window);
    };
    UIManager::OpenUIAsyn(windowName, place, parameter);
}

Ref<UIBase> CompetitionWindow::InstantiateInto(NodeName parent, std::string_view templateName, const Value& parameter) {
    const Ref<UIBase> window = InstantiateUI(templateName, parameter);
    window->Node()->SetParent(Item(parent), Keep::Local);
    return window;
}

std::string DateAndTimeText(int64_t unixSeconds, std::string_view separator) {
    // Both helpers take the seconds as text. With a space as separator, the result looks like
    // "03/07 09:05".
    const std::string seconds = ToText(unixSeconds);
    const auto utils = MJUtils::Instance();
    return fmt::format("{}{}{}", utils->GetDataString(seconds), separator, utils->GetTimeString(seconds));
}

}  // namespace Halmora
