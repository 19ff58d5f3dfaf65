#pragma once

#include <cstdint>
#include <vector>

#include "engine/formats/EncipheredImage.h"
#include "engine/render/DirtyRegion.h"

namespace engine {

// A picture in memory for the software rasteriser: a texture's pixels, a render target, or the window's
// frame. Straight alpha, one 32-bit word a pixel in the window's channel order (alpha, red, green, blue
// from the top byte down), so that a finished frame goes to the window without converting.
class SoftwareCanvas {
public:
    // Transparent black.
    SoftwareCanvas(int width, int height);
    // The pixels of `image` (RGBA bytes, top row first).
    explicit SoftwareCanvas(const RgbaImage& image);

    [[nodiscard]] int getWidth() const { return width_; }
    [[nodiscard]] int getHeight() const { return height_; }
    [[nodiscard]] std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    [[nodiscard]] const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    [[nodiscard]] PixelRect bounds() const { return PixelRect{0, 0, width_, height_}; }

    // Sets every pixel of `area` (cut to the canvas) to `color`.
    void fill(const PixelRect& area, std::uint32_t color);
    // The pixels as RGBA bytes, rows in stored order.
    [[nodiscard]] RgbaImage toImage() const;

    // A straight-alpha colour as a pixel word.
    [[nodiscard]] static constexpr std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                                      std::uint8_t a) {
        return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
               static_cast<std::uint32_t>(g) << 8 | b;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
