/*
 * Draws to an off-screen display and reads the result back, so that tests can compare colours.
 * `Shoot` runs a frame and stores the picture; `PixelAt` and `CountPixels` look at that stored
 * copy, so a change to the scene shows up after the next `Shoot`.
 */
#include "support/pixels.h"

#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "support/frames.h"

using namespace Platform;

namespace Testing {
namespace {

// Compares the four channels separately, alpha included. A tolerance of 0.02 lets a byte be off by
// 5, as 5/255 is 0.0196, but not by 6.
bool IsNear(Color a, Color b, float tolerance) {
    return glm::all(glm::lessThanEqual(glm::abs(a.ToVec4() - b.ToVec4()), Vec4(tolerance)));
}

MATCHER_P2(IsColorNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return IsNear(arg, expected, tolerance);
}

}  // namespace

PixelTest::PixelTest(int width, int height) {
    Screen::Resize(width, height);
    Display::Open({.offScreen = true});
}

PixelTest::~PixelTest() { Display::Close(); }

Ref<Camera> PixelTest::AddPixelCamera() {
    auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Node()->SetTag("MainCamera");
    // With a 64 x 64 screen the camera stands at (32, 32) and sees 32 units up and down, so world
    // y runs from 0 to 64 as the pixels do.
    camera->Node()->SetPosition({Screen::Size() / 2.f, -100});
    camera->orthographic = true;
    camera->orthographicSize = Screen::Size().y / 2;
    return camera;
}

void PixelTest::Shoot() {
    RunFrames();
    frame = Display::ReadFrame();
}

Color PixelTest::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) throw IndexError("({}, {}) is off the frame", x, y);
    const uint8_t* pixel = frame.At(x, y);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

int PixelTest::CountPixels(Color color, float tolerance) const {
    int count = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) count += IsNear(PixelAt(x, y), color, tolerance);
    }
    return count;
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsColorNear(expected, tolerance); }

Ref<Sprite> PlainSprite(Color color, int width, int height) {
    auto texture = Make<PixelTexture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
    }
    // The pivot is the middle, so an object's position is the centre of its sprite.
    return Make<Sprite>(texture, Rect::FromCorners(Vec2(0), texture->Size()), Vec2(0.5f), 1.f);
}

}  // namespace Testing

void Platform::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}
