#pragma once

#include <cstdint>

namespace assetgen {

// A drawing colour, each channel 0..1, alpha straight (not premultiplied).
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    // 0xRRGGBB with the given alpha.
    [[nodiscard]] static constexpr Rgba hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    [[nodiscard]] constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // The colour `amount` (0..1) of the way towards `other`.
    [[nodiscard]] constexpr Rgba mix(const Rgba& other, double amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }
};

// How one cartoon surface is painted: a soft top-to-bottom gradient and a darker outline.
struct Tone {
    Rgba light;
    Rgba base;
    Rgba line;
};

}  // namespace assetgen
