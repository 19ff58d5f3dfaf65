#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A rectangle of whole pixels, x right and y down from the top-left corner of the surface.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
    [[nodiscard]] bool isEmpty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] bool intersects(const PixelRect& other) const;
    // The part of both; empty when they do not meet.
    [[nodiscard]] PixelRect intersection(const PixelRect& other) const;
    // The smallest rectangle holding both.
    [[nodiscard]] PixelRect unionWith(const PixelRect& other) const;
    [[nodiscard]] long long area() const { return isEmpty() ? 0 : static_cast<long long>(w) * h; }
};

// The parts of a screen a frame must draw again. Rectangles near each other are merged into one (a few
// larger rectangles cost less than many small ones: each one is a pass over the frame's commands), so
// the rectangles kept never overlap and their areas add up.
class DirtyRegion {
public:
    // Beyond this many rectangles by default, a new one joins the one it grows least.
    static constexpr std::size_t kMostRects = 16;

    DirtyRegion(int screenWidth, int screenHeight, std::size_t mostRects = kMostRects);

    // Adds `rect`, cut to the screen; an empty one changes nothing.
    void add(const PixelRect& rect);
    [[nodiscard]] const std::vector<PixelRect>& getRects() const { return rects_; }
    [[nodiscard]] bool isEmpty() const { return rects_.empty(); }
    // The share (0..1) of the screen the rectangles cover.
    [[nodiscard]] float getCoveredShare() const;

private:
    // Rectangles closer than this (pixels) become one.
    static constexpr int kMergeDistance = 16;

    [[nodiscard]] std::ptrdiff_t leastGrowingRect(const PixelRect& rect) const;

    PixelRect screen_;
    std::size_t mostRects_ = kMostRects;
    std::vector<PixelRect> rects_;
};

}  // namespace engine
