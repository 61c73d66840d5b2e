/*
 * Keeps a PNG copy of the server's boot picture on the device and loads it as a texture.
 * LoadBackground works from the disk alone, while DownloadBackground replaces the file when it is
 * missing or the server's version has changed. The two are linked by the version setting: a copy
 * that can't be loaded has its version cleared, which makes the next download run.
 */
#include "fishing/shell/boot/boot_background.h"

#include "fishing/shell/boot/launch_scenes.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace Fish {

using namespace Platform;

constexpr float kTimeLimit = 60;

Ref<PixelTexture>& BootBackground::BackageGround() {
    static Lasting<Ref<PixelTexture>> texture;
    return *texture;
}

std::string BootBackground::GetCacheBackgroundFilePath() {
    return SceneBoot::GetDefaultSandboxRoot() + "/boot_background.png";
}

void BootBackground::LoadBackground() {
    const std::string file = GetCacheBackgroundFilePath();
    if (!Files::Exists(file)) return;
    try {
        BackageGround() = Make<PixelTexture>(DecodePicture(Files::Read(file)));
    } catch (const Error& error) {
        Log::Warning("Failed to load image: {}", error.what());
        Settings::SetString(BG_VERSION_KEY, "");
    }
}

Routine BootBackground::DownloadBackground() {
    const std::string url = Deployment::Text("fishing.bootBackgroundUrl");
    const Ref<HttpTransfer> head = HttpClient::Start(HttpRequest::Head(url, kTimeLimit));
    co_await head;
    if (!head->Response().Succeeded())
        co_return Log::Warning("Failed to get image version: {}", head->Response().error);

    const std::optional<std::string> version = head->Response().Header("Last-Modified");
    // A reply without the header holds no version, which equals no stored text, so the picture is
    // then fetched again. The file is checked too, because the setting can outlive it.
    if (version == Settings::GetString(BG_VERSION_KEY) && Files::Exists(GetCacheBackgroundFilePath())) co_return;

    co_await Seconds(1);
    Log::Info("Background image is outdated or not found, downloading new version.");
    const Ref<HttpTransfer> download = HttpClient::Start(HttpRequest::Get(url, kTimeLimit));
    co_await download;
    if (!download->Response().Succeeded())
        co_return Log::Warning("Failed to download image: {}", download->Response().error);

    try {
        // Decoding comes before writing, so a body that is no picture throws while the old copy is
        // still untouched. Encoding again makes the content match the .png name whatever format
        // arrived.
        Files::Write(GetCacheBackgroundFilePath(), EncodePng(DecodePicture(download->Response().body)));
    } catch (const FormatError& error) {
        co_return Log::Warning("Failed to download image: {}", error.what());
    } catch (const IoError& error) {
        co_return Log::Warning("Failed to save image: {}", error.what());
    }
    Log::Info("Save background version : {}", version.value_or(""));
    // Stored after the file is written; a failure before this point leaves the old version in
    // place, and the next refresh tries again.
    Settings::SetString(BG_VERSION_KEY, version.value_or(""));
}

}  // namespace Fish
