#include "net/native/custom_head_manager.h"

#include "framework/ports.h"
#include "platform/crypto/base64.h"
#include "platform/http/http.h"

namespace Halmora::CustomHeadManager {

using namespace Platform;

namespace {

/// The upload holds up the frames, so it cannot wait for ever.
constexpr float kUploadTimeLimit = 30;

}  // namespace

Ref<PixelTexture> ScaleTexture(const Ref<PixelTexture>& texture, int32_t targetWidth, int32_t targetHeight) {
    const auto scaled = Make<PixelTexture>(targetWidth, targetHeight, texture->GetPicture().channels);
    scaled->mipmaps = true;
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            const Vec2 uv = Vec2(x, y) / scaled->Size();
            scaled->SetPixel(x, y, texture->GetPixelBilinear(uv.x, uv.y));
        }
    }
    return scaled;
}

void UploadHead(const Ref<PixelTexture>& texture, const std::string& url, int32_t userId, const std::string& token) {
    const JsonObject body{{"token", token}, {"userId", userId}, {"picData", ToBase64(texture->EncodeJpeg())}};
    HttpRequest request = HttpRequest::Post(url, WriteJson(body), "application/json", kUploadTimeLimit);
    request.headers.emplace_back("token", token);
    const std::string outcome = HttpClient::Fetch(std::move(request)).Succeeded() ? "success" : "fail";
    VelKit::FrameworkPorts::Get().scripts.dispatchEvent("EVENT_UPLOAD_HEAD_RESP", {outcome});
}

}  // namespace Halmora::CustomHeadManager
