/*
 * Takes screenshots of a small known scene in each capture mode and compares the saved PNG with
 * the pixels that were on screen, then checks how ScreenTool scales rectangles and saves pictures.
 * Modes that read the screen finish while the next frame is drawn, with the toolbar hidden for
 * that frame. The camera mode renders by itself and is done before the call returns. The sprite
 * handed to the callback and the file in the data folder are the two results examined.
 */
#include "framework/debug/screen_shot_componet.h"
#include "framework/ui/scalers.h"
#include "platform/host/device.h"
#include "platform/storage/files.h"
#include "support/pixels.h"
#include "support/temp_dir.h"
#include "support/ui_scene.h"

using namespace Platform;
using namespace VelKit;
using namespace Testing;

namespace {

using Mode = ScreenShotComponet::screenShotType;

/// A screen of 64 x 64 with a red and a blue block, and a white toolbar that captures are to leave out.
struct ScreenCapture : PixelTest {
    ScreenCapture() {
        const auto camera = AddPixelCamera();
        camera->Node()->SetName("UICamera1");
        const auto canvas = AddRootCanvas();
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetWorldCamera(camera);
        // Halfway between the clip planes, so the camera does not cut the canvas away.
        canvas->SetPlaneDistance((camera->nearClip + camera->farClip) / 2);
        AddAt<Image>(canvas->Node(), {0, 0, 32, 32})->SetColor(kRed);
        AddAt<Image>(canvas->Node(), {32, 32, 32, 32})->SetColor(kBlue.WithAlpha(0.5f));
        shot = canvas->Node()->AddComponent<ScreenShotComponet>();
        // The toolbar covers rows 28 to 35 and so overlaps both blocks. If it were not hidden, the
        // red count would fall short.
        shot->uiCanvas = AddAt<Image>(canvas->Node(), {0, 28, 64, 8})->Node();
        Shoot();
    }

    void Start(Mode mode, Vec2 size) {
        // The position 5, 5 has no effect on the expected areas, which are centred on the screen.
        shot->shotType = mode;
        shot->StratScreenShot({5, 5, size.x, size.y}, {}, [this](Ref<Sprite> got, Ref<PixelTexture>) { sprite = got; });
    }
    Picture Saved() const { return DecodePicture(Files::Read(data.writable + "/ScreenShot/ScreenShot.png")); }

    TempData data;
    Ref<ScreenShotComponet> shot;
    Ref<Sprite> sprite;
};

TEST_F(ScreenCapture, SavesThePixelsThatWereOnScreenWithoutTheUi) {
    // A width of 20 on a screen of 64 starts at (64 - 20) / 2 = 22, and a height of 10 at 27. A
    // width of 100 does not fit and is cut to the full 64. Sys2 ignores the size asked for and
    // takes the whole screen.
    const struct {
        Mode mode;
        Vec2 asked;
        Rect expected;
    } cases[] = {
        {Mode::Sys2, {1, 1}, {0, 0, 64, 64}},
        {Mode::Rect, {20, 10}, {22, 27, 20, 10}},
        {Mode::Rect, {100, 10}, {0, 27, 64, 10}},
    };
    for (const auto& [mode, asked, expected] : cases) {
        SCOPED_TRACE(asked.x);
        Start(mode, asked);
        EXPECT_EQ(shot->isStart, mode == Mode::Sys2);
        Shoot();
        // The frame on screen is itself free of the toolbar, and the red block is whole.
        EXPECT_EQ(CountPixels(kWhite), 0);
        EXPECT_EQ(CountPixels(kRed), 32 * 32);
        EXPECT_EQ(Saved().width, expected.width);
        EXPECT_EQ(Saved().pixels, frame.Cut(expected.x, expected.y, expected.width, expected.height).pixels);
        EXPECT_EQ(sprite->Size(), expected.Size());
        EXPECT_EQ(sprite->Pivot(), Vec2(0));
        // The toolbar has to be visible again once the capture is over.
        EXPECT_TRUE(shot->uiCanvas->IsActiveSelf());
        EXPECT_FALSE(shot->isStart);
    }
}

TEST_F(ScreenCapture, ThroughTheCameraCallsBackAtOnceAndKeepsTheUi) {
    Start(Mode::Camera, {32, 32});
    // No frame has been run since Start, so the callback must have come from within the call.
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(shot->renderCamera->targetTexture);
    // Puts the saved picture in place of the frame so that the pixel counts look at it.
    frame = Saved();
    EXPECT_EQ(CountPixels(kWhite), 32 * 4);
    // The whole view is drawn at half size: the toolbar becomes 32 x 4, and the red block 16 x 16,
    // of which the toolbar hides two rows.
    EXPECT_EQ(CountPixels(kRed), 16 * 14);
}

TEST(ScreenTool, ScalesARectangleByTheReferenceResolution) {
    Screen::Resize(2340, 1080);
    ScreenTool& tool = ScreenTool::Instance();
    tool.canvasScaler = SceneObject::Create()->AddComponent<CanvasScaler>();
    tool.canvasScaler->SetReferenceResolution({1334, 750});
    // A rectangle of exactly the reference size stands for the whole screen, although the two
    // differ in shape.
    EXPECT_EQ(tool._handData({0, 0, 1334, 750}, {}), (Rect{0, 0, 2340, 1080}));
    // The smaller ratio decides: 1080 / 750 = 1.44 against 2340 / 1334 = 1.75. This makes 1400 x
    // 600 into 2016 x 864, and centring it gives (2340 - 2016) / 2 = 162 and (1080 - 864) / 2 =
    // 108.
    EXPECT_EQ(tool._handData({9, 9, 1400, 600}, {}), (Rect{162, 108, 2016, 864}));

    // The same shape as the reference, on a screen of half its width.
    Screen::Resize(400, 1080);
    tool.canvasScaler->SetReferenceResolution({800, 400});
    // Here the ratio is 400 / 800 = 0.5, giving 500 x 250. The width is cut to the screen's 400,
    // and y is (1080 - 250) / 2 = 415.
    EXPECT_EQ(tool._handData({0, 0, 1000, 500}, {}), (Rect{0, 415, 400, 250}));
}

TEST(ScreenTool, AnnouncesASavedPictureAndKeepsItInsideTheDataFolder) {
    const TempData data;
    ScreenTool::Instance().AndroidSave("a.png", AsBytes("png"));
    EXPECT_EQ(Files::ReadText(data.writable + "/a.png"), "png");
    EXPECT_EQ(Device::Current().scannedMedia[data.writable + "/a.png"], "image/png");
    EXPECT_THROW(ScreenTool::Instance().AndroidSave("../b.png", AsBytes("png")), ArgumentError);
}

}  // namespace
