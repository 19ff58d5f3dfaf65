/*
 * Collects the changed rectangles of a screen and merges them so that none overlap. Each added one
 * is cut to the screen, then absorbs the kept ones near it, or at the limit the one that grows
 * least, before it is stored. The covered share is then a plain sum of areas.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>

namespace engine {

bool PixelRect::intersects(const PixelRect& other) const {
    return !intersection(other).isEmpty();
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // Right and bottom edges are exclusive, so rectangles that only touch give a width or height
    // of 0, which is empty.
    const int right = std::min(x + w, other.x + other.w);
    const int bottom = std::min(y + h, other.y + other.h);
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect PixelRect::unionWith(const PixelRect& other) const {
    // An empty rectangle still has a position, which would stretch the union towards it.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + w, other.x + other.w);
    const int bottom = std::max(y + h, other.y + other.h);
    return PixelRect{left, top, right - left, bottom - top};
}

DirtyRegion::DirtyRegion(int screenWidth, int screenHeight, std::size_t mostRects)
    : screen_{0, 0, screenWidth, screenHeight}, mostRects_(std::max<std::size_t>(1, mostRects)) {}

void DirtyRegion::add(const PixelRect& rect) {
    PixelRect merged = rect.intersection(screen_);
    if (merged.isEmpty())
        return;
    // A union can reach rectangles neither part reached, so merge until nothing is near.
    for (;;) {
        // Grown by 16 on every side: beside a rectangle ending at x = 10, one starting at 25
        // merges (the reach ends at 26), one starting at 26 does not.
        const PixelRect reach{merged.x - kMergeDistance, merged.y - kMergeDistance,
                              merged.w + 2 * kMergeDistance, merged.h + 2 * kMergeDistance};
        const auto near = std::find_if(rects_.begin(), rects_.end(),
                                       [&reach](const PixelRect& other) { return other.intersects(reach); });
        // Every further round erases a kept rectangle, so the loop ends; with none left there is
        // room, the limit being at least 1.
        if (near == rects_.end() && rects_.size() < mostRects_)
            break;
        const auto host = near != rects_.end() ? near : rects_.begin() + leastGrowingRect(merged);
        merged = merged.unionWith(*host);
        rects_.erase(host);
    }
    rects_.push_back(merged);
}

std::ptrdiff_t DirtyRegion::leastGrowingRect(const PixelRect& rect) const {
    const auto growth = [&rect](const PixelRect& other) {
        return rect.unionWith(other).area() - other.area();
    };
    return std::min_element(
               rects_.begin(), rects_.end(),
               [&growth](const PixelRect& a, const PixelRect& b) { return growth(a) < growth(b); }) -
           rects_.begin();
}

float DirtyRegion::getCoveredShare() const {
    long long covered = 0;
    for (const PixelRect& rect : rects_)
        covered += rect.area();
    // At least 1, so an empty screen does not divide by zero.
    const auto screenArea = static_cast<double>(std::max(1LL, screen_.area()));
    return static_cast<float>(static_cast<double>(covered) / screenArea);
}

}  // namespace engine
