#include "mahjong/hall/util/mj_utils.h"

#include "framework/assets/mj_asset.h"
#include "framework/core/util.h"
#include "framework/ui/debounced_click.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/config/mj_audio_config.h"
#include "mahjong/hall/core/common_tools.h"
#include "net/config/data_storage.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kHeadIcon[] = "HeadIcon";
constexpr char kHeadIconFolder[] = "Assets/AssetsMJ/ABRes/Modules/HeadIcon/UI/";
constexpr int32_t kAnimatedHeadCategory = 25;
constexpr float kAnimatedHeadWidth = 100;

// A head without a configuration counts as not animated, so SetHeadIcon falls back to the picture.
bool IsAnimatedHead(int32_t itemId) {
    // The first three ids are the kinds of uploaded picture, and no items.
    if (itemId >= 0 && itemId <= 2) return false;
    const auto config = CommonTools::GetItemConfig("item:" + ToText(itemId));
    return config && config->catagoryId == kAnimatedHeadCategory;
}

void PutAtOrigin(const Ref<SceneObject>& object, const Ref<SceneObject>& parent, float scale) {
    object->SetParent(parent, Keep::Local);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(Vec3(scale));
}

}  // namespace

MJUtils::MJUtils() : lastClickTime(Util::GetTime()) {}

void MJUtils::AddCloseButtonListener(Node node, Callback action, float interval) {
    BindDebouncedClick(node, std::move(action), interval, LastClickTime, MJAudioConfig::COMMON_UI_CLOSE);
}

void MJUtils::AddButtonListener(Node node, Callback action, const Value&, float interval) {
    BindDebouncedClick(node, std::move(action), interval, LastClickTime, MJAudioConfig::COMMON_UI_BTN);
}

float MJUtils::GetSFXVolume() const { return DataStorage::SFX_Volume.Get(); }

void MJUtils::SetAsynImage(Node object, Text url, URLImageSizeType sizeType, float defaultSize) {
    if (!URLImage::IsWebAddress(url)) return;
    const auto picture = object->GetOrAddComponent<URLImage>();
    // A zero side would make URLImage's scale factor zero, so the object and the remembered
    // original size both get the default. This must come before SetImgUrl, because Load resets the
    // object to originalSize.
    if (const auto rect = RectTransform::Of(object); rect->Size().x == 0 || rect->Size().y == 0) {
        picture->originalSize = Vec2(defaultSize);
        rect->SetSize(picture->originalSize);
    }
    picture->imgSizeType = sizeType;
    picture->SetImgUrl(url);
}

void MJUtils::SetHeadIcon(Text url, Node node, int32_t itemId) {
    // With neither an address nor an item nothing is touched, so the node keeps the head it had.
    if (!node || (url.empty() && itemId == 0)) return;
    RemoveAllChild(node, kHeadIcon);
    if (!IsAnimatedHead(itemId)) return SetAsynImage(node, url);

    const std::string name = kHeadIcon + ToText(itemId);
    // The scale is relative to a model width of 100: a node 150 wide gives 1.5.
    const float scale = RectTransform::Of(node)->Size().x / kAnimatedHeadWidth;
    // It stands for the head while that loads, so that the node's next head removes this one too.
    const Ref<SceneObject> standIn = SceneObject::Create(name, node);
    UIManager::CreateModel(kHeadIconFolder + name + MJAsset::kTemplateExtension, [=](Node head) {
        const bool isWanted = bool(standIn);
        Destroy(standIn);
        if (!isWanted || !head) return Destroy(head);
        head->SetName(name);
        PutAtOrigin(head, node, scale);
        head->SetAsFirstSibling();
    });
}

void MJUtils::SetHeadFream(int32_t id, Node node, float scale) {
    const auto place = [node, scale](const Ref<UIBase>& frame) {
        // The node may have gone while the frame was opening; the frame then has no parent to
        // join.
        if (!node) return UIManager::DestroyUI(frame);
        Util::ClearChild(node);
        PutAtOrigin(frame->Node(), node, scale);
        frame->RefreshUIDepth();
    };
    UIManager::OpenUIAsyn("WearHeadFramBase", place,
                          WriteJson(JsonObject{{"id", ToText(id)}, {"scale", ToJson(scale)}}));
}

void MJUtils::RemoveAllChild(Node node, Text name) {
    for (const Ref<SceneObject>& child : node->Children()) {
        if (Contains(child->Name(), name)) Destroy(child);
    }
}

DateTime MJUtils::GetDateTime(Text seconds) const {
    int64_t milliseconds = 0;
    // The product is checked because a large count of seconds can fit in 64 bits while its
    // milliseconds do not.
    if (__builtin_mul_overflow(Parse<int64_t>(seconds), 1000, &milliseconds)) {
        throw OverflowError("{} seconds are beyond any date", seconds);
    }
    return DateTime::Local(milliseconds);
}

std::string MJUtils::GetDataString(Text seconds) const { return GetDateTime(seconds).ToText("MM/dd"); }

std::string MJUtils::GetTimeString(Text seconds) const { return GetDateTime(seconds).ToText("HH:mm"); }

bool MJUtils::GetDevice(bool isLong) const {
    const Vec2 size = Screen::Size();
    // Longer side over shorter, so orientation does not matter: 1080 by 2400 gives 2.22 and passes
    // as long, 1536 by 2048 gives 1.33 and passes as squarish, and 1920 by 1080 gives 1.78 and
    // passes as neither.
    const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
    return isLong ? ratio >= 2 : ratio < 1.6f;
}

}  // namespace Halmora
