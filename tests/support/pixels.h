#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"

namespace Testing {

inline constexpr Platform::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kMagenta{1, 0, 1, 1},
    kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

/// Opens a display off screen, for tests that look at what is drawn.
///
///     Shoot();
///     EXPECT_THAT(PixelAt(10, 10), IsColor(kRed));
class PixelTest : public testing::Test {
protected:
    explicit PixelTest(int width = 64, int height = 64);
    ~PixelTest() override;

    /// An orthographic camera whose world units are the screen's pixels, from the bottom left. It clears to black.
    static Platform::Ref<Platform::Camera> AddPixelCamera();

    /// Runs one frame and keeps its picture.
    void Shoot();

    /// From the last picture.
    Platform::Color PixelAt(int x, int y) const;
    int CountPixels(Platform::Color color, float tolerance = 0.02f) const;

    Platform::Picture frame;
};

testing::Matcher<Platform::Color> IsColor(Platform::Color expected, float tolerance = 0.02f);

/// A sprite of one colour, one pixel to the unit.
Platform::Ref<Platform::Sprite> PlainSprite(Platform::Color color, int width, int height);

}  // namespace Testing

namespace Platform {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace Platform
