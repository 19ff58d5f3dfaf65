/*
 * Keeps a picture as one 32-bit word per pixel and converts it from and to byte images in red,
 * green, blue, alpha order.
 */
#include "engine/render/SoftwareCanvas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::size_t pixelCount(int width, int height) {
    // Negative sizes count as 0, and widening before the product keeps large sizes from
    // overflowing int.
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(pixelCount(width, height)) {}

SoftwareCanvas::SoftwareCanvas(const RgbaImage& image) : SoftwareCanvas(image.width, image.height) {
    // Fewer bytes than the size needs (16 for 2x2) leave an empty 0x0 canvas, since the loop below
    // would read past their end; extra bytes are ignored.
    if (image.pixels.size() < pixels_.size() * kBytesPerPixel) {
        width_ = height_ = 0;
        pixels_.clear();
        return;
    }
    const std::uint8_t* source = image.pixels.data();
    for (std::uint32_t& pixel : pixels_) {
        pixel = pack(source[0], source[1], source[2], source[3]);
        source += kBytesPerPixel;
    }
}

void SoftwareCanvas::fill(const PixelRect& area, std::uint32_t color) {
    // Cutting to the canvas first keeps the row writes in range.
    const PixelRect cut = area.intersection(bounds());
    if (cut.isEmpty())
        return;
    for (int y = cut.y; y < cut.y + cut.h; ++y)
        std::fill_n(row(y) + cut.x, cut.w, color);
}

RgbaImage SoftwareCanvas::toImage() const {
    RgbaImage image{width_, height_, std::vector<std::uint8_t>(pixels_.size() * kBytesPerPixel)};
    std::uint8_t* target = image.pixels.data();
    for (const std::uint32_t pixel : pixels_) {
        // Each cast keeps the low byte: 0x80FF4020 gives 255, 64, 32, 128.
        target[0] = static_cast<std::uint8_t>(pixel >> 16);
        target[1] = static_cast<std::uint8_t>(pixel >> 8);
        target[2] = static_cast<std::uint8_t>(pixel);
        target[3] = static_cast<std::uint8_t>(pixel >> 24);
        target += kBytesPerPixel;
    }
    return image;
}

}  // namespace engine
