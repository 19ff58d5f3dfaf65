#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace assetgen {

// Places rectangles one by one in a fixed area, keeping every maximal free rectangle left and putting
// each new one where it leaves the least on its shorter side (best short side fit). Tighter than a
// skyline for pictures of mixed shapes.
class MaxRects {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Where a rectangle would go, and how snugly: less is better, the short side's leftover first.
    struct Fit {
        Rect place;
        std::pair<int, int> leftover;
    };

    MaxRects(int width, int height);
    // An area made of the given free rectangles (they may touch or overlap): nothing goes outside one.
    explicit MaxRects(std::vector<Rect> free);

    // Where a `width` × `height` rectangle would go; nothing when it fits nowhere.
    [[nodiscard]] std::optional<Fit> bestFit(int width, int height) const;
    // Marks `place` (a fit's) as used.
    void take(const Rect& place);

private:
    void split(const Rect& used);
    void dropContained();

    std::vector<Rect> free_;
};

}  // namespace assetgen
