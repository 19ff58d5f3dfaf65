/*
 * Packs rectangles by keeping a list of free ones that may overlap each other. Finding a fit
 * changes nothing; taking the place cuts it out of every free rectangle it touches and prunes the
 * list. Take a fit before asking for the next, or both may land on the same spot.
 */
#include "MaxRects.h"

#include <algorithm>

namespace assetgen {
namespace {

// Strict comparisons let rectangles share an edge: one ending at x = 10 does not overlap one
// starting there.
bool overlaps(const MaxRects::Rect& a, const MaxRects::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool contains(const MaxRects::Rect& outer, const MaxRects::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

MaxRects::MaxRects(int width, int height) : free_{{0, 0, width, height}} {}

MaxRects::MaxRects(std::vector<Rect> free) : free_(std::move(free)) {
    dropContained();
}

std::optional<MaxRects::Fit> MaxRects::bestFit(int width, int height) const {
    std::optional<Fit> best;
    for (const Rect& space : free_) {
        if (space.width < width || space.height < height)
            continue;
        const int leftX = space.width - width, leftY = space.height - height;
        // A 90 × 30 picture in a 100 × 50 space leaves (10, 20). Pairs compare by the short side
        // first, and a tie keeps the earlier space.
        const std::pair<int, int> leftover{std::min(leftX, leftY), std::max(leftX, leftY)};
        if (!best || leftover < best->leftover)
            best = Fit{{space.x, space.y, width, height}, leftover};
    }
    return best;
}

void MaxRects::take(const Rect& place) {
    split(place);
    dropContained();
}

// Every free rectangle the new one overlaps gives way to the up to four maximal pieces round it.
void MaxRects::split(const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& space : free_) {
        if (!overlaps(space, used)) {
            next.push_back(space);
            continue;
        }
        // Side pieces keep the full height and the others the full width, so they overlap: taking
        // 40 × 30 at the corner of 100 × 100 leaves 60 × 100 and 100 × 70.
        if (used.x > space.x)
            next.push_back({space.x, space.y, used.x - space.x, space.height});
        if (used.x + used.width < space.x + space.width)
            next.push_back(
                {used.x + used.width, space.y, space.x + space.width - used.x - used.width, space.height});
        if (used.y > space.y)
            next.push_back({space.x, space.y, space.width, used.y - space.y});
        if (used.y + used.height < space.y + space.height)
            next.push_back(
                {space.x, used.y + used.height, space.width, space.y + space.height - used.y - used.height});
    }
    free_ = std::move(next);
}

void MaxRects::dropContained() {
    std::vector<Rect> kept;
    for (std::size_t i = 0; i < free_.size(); ++i) {
        bool inside = false;
        // Comparing with already dropped rectangles is fine, since whatever contained them also
        // contains this one.
        for (std::size_t j = 0; j < free_.size() && !inside; ++j) {
            // Of two equal rectangles the first stays.
            inside = i != j && contains(free_[j], free_[i]) && (!contains(free_[i], free_[j]) || j < i);
        }
        if (!inside)
            kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}

}  // namespace assetgen
