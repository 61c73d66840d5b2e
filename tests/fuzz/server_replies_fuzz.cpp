// A message from the hall server, handed to the dispatcher as the session hands it over, with every hall manager
// listening as after a login.
#include <cstdlib>

#include "framework/assets/mj_asset.h"
#include "mahjong/hall/core/mj_data_manager.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "platform/audio/audio_output.h"
#include "support/frames.h"
#include "support/test_package.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Platform::AudioOutput::Use(Platform::AudioOutput::Sink::Memory);
    static const auto package = Testing::OpenSamplePackage(VelKit::MJAsset::kPackageName);
    VelKit::MJAsset::InitAsset();
    Halmora::NetWorkWrapper::Instance()->Init();
    Halmora::MJDataManager::Instance()->InitManagers();
    Testing::RunFrames(10);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Halmora::NetWorkWrapper::Instance()->DispatchMsg({reinterpret_cast<const char*>(data), size});
    Testing::RunFrames(1);
    return 0;
}
