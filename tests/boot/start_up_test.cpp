/*
 * Covers what happens around the start and end of the app: rating the device, adjusting quality to
 * the measured frame rate, writing the log on shutdown and passing on the back key. Tests that use
 * the fixture set device or package properties and then step the frame loop by hand, so timing is
 * under their control.
 */
#include "boot/boot_fixture.h"
#include "boot/ports.h"
#include "boot/startup/frame_rate_manager.h"
#include "boot/startup/hall.h"
#include "boot/startup/known_devices.h"
#include "framework/core/logging.h"
#include "framework/events/notification.h"
#include "platform/host/device.h"
#include "platform/host/package_properties.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "support/touch.h"

namespace Testing {
namespace {

using namespace Halmora;
using namespace Platform;
using namespace VelKit;

using StartUp = BootTest;
using enum DeviceLevel;

// "Mali-G71" is also the beginning of "Mali-G710 MP7", so the longer entry has to win. In the
// models, a suffix such as " (2)" is ignored but letter case counts.
TEST(KnownDevices, GiveTheLevelOfTheMostExactEntry) {
    const std::pair<const char*, std::optional<DeviceLevel>> cases[] = {
        {"Mali-G52", Low},   {"Mali-G71", Middle},      {"Mali-G710 MP7", High},
        {"Mali-G715", High}, {"Adreno (TM) 640", High}, {"Exynos 850 with Mali-G77", Low},
        {"Mali-G999", {}},   {"llvmpipe 400", {}},
    };
    for (const auto& [name, level] : cases) EXPECT_EQ(LevelOfGraphics(name), level) << name;
    EXPECT_EQ(LevelOfModel("OPPO PACM00 (2)"), Low);
    EXPECT_EQ(LevelOfModel("oppo pacm00"), std::nullopt);
}

TEST_F(StartUp, QualityFollowsTheHardwareAndThenTheFrameRate) {
    Launch();
    int switchedOff = 0;
    BootPorts::Get().postProcessing.switchOff = [&](const Ref<SceneObject>&) { ++switchedOff; };
    const auto node = SceneObject::Create("Hall");
    node->AddComponent<Hall>()->camera3d = node->AddComponent<Camera>();

    Device& device = Device::Current();
    device.processorMegahertz = 2500;
    device.processorCount = 8;
    device.memoryMegabytes = 6144;
    GameQualityUtil::InitDeviceLevelSetting();
    EXPECT_EQ(Screen::GetSettings().targetFrameRate, 60);

    const auto check = node->AddComponent<MJQualityCheck>();
    node->AddComponent<FrameRateManager>();
    RunFrames(31);
    check->CheckFPS();
    EXPECT_EQ(Quality::Current().level, 2);

    // Sixty frames of 0.2 seconds are 12 seconds at 5 frames a second. Each check then lowers the
    // level by one until it rests at 0, and post-processing is switched off once, not again at the
    // repeated 0.
    for (int frame = 0; frame < 60; ++frame) FrameLoop::Step(0.2);
    for (int expected : {1, 0, 0}) {
        check->CheckFPS();
        EXPECT_EQ(Quality::Current().level, expected);
    }
    EXPECT_EQ(switchedOff, 1);

    Notification::Trigger(kChangeQuality, {5});
    // Text that is no number must throw before anything is stored, so the setting keeps the 5.
    EXPECT_THROW(Notification::Trigger(kChangeQuality, {"best"}), FormatError);
    EXPECT_EQ(Settings::GetInt(kQualityLevelSetting), 5);
    EXPECT_EQ(Quality::Current().maximumShaderLod, 150);
}

TEST_F(StartUp, WritesTheLogFileWhenTheAppQuits) {
    Launch();
    VAZizev::Log("the last words");
    FrameLoop::ShutDown();
    EXPECT_THAT(AsChars(Files::Read(Folders::Writable() + "/log.txt")), testing::HasSubstr("the last words"));
}

TEST_F(StartUp, TheBackKeyAsksTheHostWhenTheAppDoesNotConfirmItself) {
    PackageProperties::Current().isShowEscape = true;
    PackageProperties::Current().isExitConfirm = false;
    Launch();
    PressKey(Key::Back);
    EXPECT_EQ(Commands("ask_sdk_exit_ornot").size(), 1);
}

}  // namespace
}  // namespace Testing
