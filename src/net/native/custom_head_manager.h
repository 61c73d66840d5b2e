#pragma once

#include "net/vocabulary.h"
#include "platform/render/texture.h"

/// The head picture that a player uploads. Main thread only.
namespace Halmora::CustomHeadManager {

/// A new texture, sampled at each pixel's lower left corner.
Ref<Platform::PixelTexture> ScaleTexture(const Ref<Platform::PixelTexture>& texture, int32_t targetWidth,
                                         int32_t targetHeight);

/// Blocks until the upload ends, and then gives the scripts "EVENT_UPLOAD_HEAD_RESP" with "success" or "fail".
void UploadHead(const Ref<Platform::PixelTexture>& texture, const std::string& url, int32_t userId,
                const std::string& token);

}  // namespace Halmora::CustomHeadManager
