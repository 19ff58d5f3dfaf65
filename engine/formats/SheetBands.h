#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

// How a large picture is cut into bands of whole rows, each its own device texture, so that no one call
// makes (and page-faults) more than one band's memory. The rule depends only on the picture's size: the
// sheet packer keeps every frame, with the ring of pixels linear filtering reads round it, inside one
// band, and the loader cuts at the same rows.
class SheetBands {
public:
    // The most bytes of RGBA pixels one band holds (unless a single row is larger).
    static constexpr std::size_t kMostBytes = std::size_t{12} << 20;

    // Rows in every band but the last of a picture `width` pixels wide.
    [[nodiscard]] static constexpr int rowsPerBand(int width) {
        const std::size_t rowBytes = static_cast<std::size_t>(std::max(width, 1)) * 4;
        return static_cast<int>(std::max<std::size_t>(kMostBytes / rowBytes, 1));
    }
    // How many bands a `width` × `height` picture is cut into (1: it stays whole).
    [[nodiscard]] static constexpr int bandCount(int width, int height) {
        const int rows = rowsPerBand(width);
        return std::max((height + rows - 1) / rows, 1);
    }
    // The band holding `row`.
    [[nodiscard]] static constexpr int bandOf(int width, int row) { return row / rowsPerBand(width); }
    // Whether rows `first` to `last` (inclusive) lie in one band.
    [[nodiscard]] static constexpr bool inOneBand(int width, int first, int last) {
        return bandOf(width, std::max(first, 0)) == bandOf(width, std::max(last, 0));
    }
};

}  // namespace engine
