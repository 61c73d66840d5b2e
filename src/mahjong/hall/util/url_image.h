#pragma once

#include "mahjong/vocabulary.h"
#include "platform/ui/image.h"

namespace Halmora {

enum class URLImageSizeType : int32_t {
    None,             ///< The picture is stretched over the object.
    NativeSize,       ///< The object takes the picture's size.
    NativeSizeScale,  ///< The object takes the picture's shape, inside its original size.
};

/// Shows a picture from the web in its object's image. A failed download leaves what was shown before.
class URLImage : public Platform::Component {
public:
    /// Other players choose some of these addresses, so nothing but "http://" and "https://" is fetched.
    static bool IsWebAddress(std::string_view url);

    const std::string& ImgUrl() const { return imgurl; }
    /// Loads now, or when the object is next active. The current address, and one not on the web, are ignored.
    void SetImgUrl(const std::string& url);
    /// Forgets the address and makes the image transparent.
    void ClearImgUrl();

    void OnCreate() override;
    void OnEnable() override;

    Ref<Platform::Image> baseImg;
    URLImageSizeType imgSizeType = URLImageSizeType::None;
    Platform::Vec2 originalSize{0, 0};
    Callback fishCallBack;  ///< Runs once, after the next picture is shown.

private:
    void Load();
    void Show(const Ref<Platform::Texture>& texture, const std::string& url);

    std::string imgurl;
};

}  // namespace Halmora
