/*
 * Registers URLImage and its size enum under text names, through one namespace-scope object built
 * during static initialization. The address is a property, so a write goes through SetImgUrl and
 * its checks instead of straight to the field.
 */
#include "mahjong/hall/util/url_image.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;

namespace {

void DescribeUrlImage() {
    using enum URLImageSizeType;
    DescribeEnum<URLImageSizeType>("URLImageSizeType",
                                   {{"None", None}, {"NativeSize", NativeSize}, {"NativeSizeScale", NativeSizeScale}});
    Describe<URLImage, Component>("URLImage")
        .Field("imgSizeType", &URLImage::imgSizeType)
        .State("baseImg", &URLImage::baseImg)
        .State("fishCallBack", &URLImage::fishCallBack)
        .Property("ImgUrl", &URLImage::ImgUrl, &URLImage::SetImgUrl)
        .Method("ClearImgUrl", &URLImage::ClearImgUrl);
}

const Bindings kBindings(DescribeUrlImage);

}  // namespace

}  // namespace Halmora
