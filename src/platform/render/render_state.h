#pragma once

/// The values of the properties that drive a shader's fixed state. Materials store them as these numbers.
namespace Platform {

enum class BlendFactor {
    Zero = 0,
    One = 1,
    TargetColor = 2,
    SourceColor = 3,
    OneMinusTargetColor = 4,
    SourceAlpha = 5,
    OneMinusSourceColor = 6,
    TargetAlpha = 7,
    OneMinusTargetAlpha = 8,
    SourceAlphaSaturate = 9,
    OneMinusSourceAlpha = 10,
};

enum class Comparison { Off, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };

enum class FaceCulling { Off, Front, Back };

/// Bits of the colour mask.
namespace ColorMask {
constexpr int kNone = 0, kAlpha = 1, kBlue = 2, kGreen = 4, kRed = 8, kAll = 15;
}

/// Within one sorting layer and order, lower queues are drawn first.
namespace RenderQueue {
constexpr int kOpaque = 2000, kLastOpaque = 2500, kTransparent = 3000;
}

}  // namespace Platform
