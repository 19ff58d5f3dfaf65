/*
 * Splits rows into bands and hands them to worker threads, both to draw a command list into a
 * canvas and to copy a canvas out. Both jobs size their bands with the same two helpers, so no two
 * tasks write the same row and the pixel work needs no locks. The tasks refer to the caller's
 * locals, so the worker run has to finish before either method returns.
 */
#include "engine/render/SoftwareRasteriser.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A few bands a thread, so a thread that drew a light band takes another while others finish.
constexpr int kBandsPerThread = 16;
// Thinner bands cost more in per-band setup than they win in balance.
constexpr int kLeastBandRows = 8;

struct Band {
    int top = 0;
    int bottom = 0;
};

// Each band ends where the next starts, so rounding leaves no gap or overlap: 100 rows in 12 bands
// give 0–8, 8–16, 16–25 and so on.
Band bandOf(int index, int count, int firstRow, int rows) {
    return Band{firstRow + rows * index / count, firstRow + rows * (index + 1) / count};
}

}  // namespace

SoftwareRasteriser::SoftwareRasteriser(int helpers) : workers_(helpers) {}

// Fewer than 8 rows still make one band.
int SoftwareRasteriser::bandCount(int rows) const {
    return std::clamp(rows / kLeastBandRows, 1, workers_.getThreadCount() * kBandsPerThread);
}

void SoftwareRasteriser::draw(SoftwareCanvas& target, const PixelRect& area,
                              std::optional<std::uint32_t> clear,
                              const std::vector<RasterCommand>& commands) {
    const PixelRect cut = area.intersection(target.bounds());
    if (cut.isEmpty())
        return;
    const int count = bandCount(cut.h);
    workers_.run(count, [&](int index) {
        const Band band = bandOf(index, count, cut.y, cut.h);
        // Clearing within the band's own task puts it before that band's commands without waiting
        // for other bands.
        if (clear)
            target.fill(PixelRect{cut.x, band.top, cut.w, band.bottom - band.top}, *clear);
        for (const RasterCommand& command : commands) {
            RasterCommand inside = command;
            // Narrowed on a copy, because the bands share the command list.
            inside.clip = command.clip.intersection(cut);
            TriangleRasteriser::draw(target, inside, band.top, band.bottom);
        }
    });
}

void SoftwareRasteriser::copy(const SoftwareCanvas& source, void* pixels, int pitch) {
    const int rows = source.getHeight();
    const int count = bandCount(rows);
    const std::size_t rowBytes = static_cast<std::size_t>(source.getWidth()) * sizeof(std::uint32_t);
    workers_.run(count, [&](int index) {
        const Band band = bandOf(index, count, 0, rows);
        // Row by row, since `pitch` may be wider than a row of pixels.
        for (int y = band.top; y < band.bottom; ++y)
            std::memcpy(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, source.row(y),
                        rowBytes);
    });
}

}  // namespace engine
