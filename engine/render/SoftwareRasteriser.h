#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RasterWorkers.h"
#include "engine/render/TriangleRasteriser.h"

namespace engine {

// Draws lists of commands into a canvas on several threads. The canvas is cut into bands of rows and
// each band draws every command in order, clipped to itself: a pixel is touched by one thread only, in
// the commands' order, so the picture is the same whatever the number of threads.
class SoftwareRasteriser {
public:
    // `helpers` threads besides the caller.
    explicit SoftwareRasteriser(int helpers = RasterWorkers::defaultHelperCount());

    // Fills `area` of `target` with `clear` when given, then draws `commands` in order inside it.
    void draw(SoftwareCanvas& target, const PixelRect& area, std::optional<std::uint32_t> clear,
              const std::vector<RasterCommand>& commands);
    // Copies `source` into `pixels` (rows `pitch` bytes apart, the same pixel words), on the threads.
    void copy(const SoftwareCanvas& source, void* pixels, int pitch);

private:
    // The bands `rows` rows are cut into, and the height of each.
    [[nodiscard]] int bandCount(int rows) const;

    RasterWorkers workers_;
};

}  // namespace engine
