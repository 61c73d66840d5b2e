/*
 * Downloads the picture at an address into the object's Image and sizes it as asked. SetImgUrl
 * stores the address and loads at once if the object is active; otherwise OnEnable loads it. Load
 * first restores originalSize, so one picture's size does not carry over to the next, and Show
 * accepts an answer only while its address is still the current one.
 */
#include "mahjong/hall/util/url_image.h"

#include "boot/script/common_interface_to_lua.h"
#include "framework/core/request_utils.h"
#include "platform/render/sprite.h"

namespace Halmora {

using namespace Platform;

namespace {

constexpr char kPlaceholder[] = "Assets/AssetsMJ/ABRes/Atlas/UICommonAtlas/img_80x80";

}  // namespace

bool URLImage::IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

void URLImage::OnCreate() {
    baseImg = Node()->GetOrAddComponent<Image>();
    originalSize = baseImg->GetRectTransform()->Size();
    if (baseImg->GetSprite()) return;
    // The placeholder arrives later, when a real picture may already be set, hence the second
    // check for a sprite.
    CommonInterfaceToLua::LoadSprite(kPlaceholder, [image = baseImg](const Ref<Sprite>& placeholder) {
        if (image && !image->GetSprite()) image->SetSprite(placeholder);
    });
}

void URLImage::OnEnable() {
    if (!imgurl.empty()) Load();
}

void URLImage::SetImgUrl(const std::string& url) {
    if (!IsWebAddress(url) || url == imgurl) return;
    imgurl = url;
    if (Node()->IsActiveInHierarchy()) Load();
}

void URLImage::ClearImgUrl() {
    // With the address empty, Show rejects a download still under way, and the same address can be
    // set again.
    imgurl.clear();
    Node()->GetOrAddComponent<Image>()->SetColor({1, 1, 1, 0});
}

void URLImage::Load() {
    baseImg->GetRectTransform()->SetSize(originalSize);
    VelKit::RequestUtils::Instance()->SetAsyncImage1(imgurl, baseImg, false, {this, &URLImage::Show});
}

void URLImage::Show(const Ref<Texture>& texture, const std::string& url) {
    // A list reuses its rows, so by now this one may stand for somebody else.
    if (IsDestroyed() || !baseImg || !texture || url != imgurl) return;

    baseImg->SetSprite(Make<Sprite>(texture));
    if (imgSizeType != URLImageSizeType::None) {
        const Ref<RectTransform>& rect = baseImg->GetRectTransform();
        Vec2 size = baseImg->GetSprite()->Size();
        // For an original size of 130 by 130 and a picture of 260 by 520 the factors are 0.5 and
        // 0.25; the smaller gives 65 by 130.
        if (imgSizeType == URLImageSizeType::NativeSizeScale) {
            size *= std::min(originalSize.x / size.x, originalSize.y / size.y);
        }
        rect->SetSize(size);
        baseImg->SetColor({1, 1, 1, 1});
    }
    // The field is emptied before the call, so a callback that sets a new one does not lose it.
    if (const Callback shown = std::exchange(fishCallBack, {})) shown();
}

}  // namespace Halmora
