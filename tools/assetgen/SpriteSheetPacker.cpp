/*
 * Packs named frames into the smallest texture it finds and writes it with a plist that says where
 * each frame lies. add trims and stores a frame; pack tries each width with each strategy through
 * placeInBands and placeAll, keeps the least area, and only then copies pixels. Positions travel
 * as a list of spots in the order of frames_, so whatever places frames must hand them back in
 * that order. Some layouts are also kept within the row bands that SheetBands defines, so that no
 * frame spans a seam.
 */
#include "SpriteSheetPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>

#include "PlistWriter.h"
#include "PngWriter.h"
#include "engine/base/Log.h"
#include "engine/formats/SheetBands.h"

namespace assetgen {
namespace {

// Widths tried for a sheet differ by this much: finer steps save next to no area.
constexpr int kWidthStep = 4;

struct Bounds {
    int left, top, right, bottom;  // inclusive; right < left when nothing is kept
};

// All four channels must be zero, not just alpha: a clear pixel that still carries colour affects
// filtered samples, so it has to stay.
bool isFullyClear(const engine::RgbaImage& image, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return image.pixels[at] == 0 && image.pixels[at + 1] == 0 && image.pixels[at + 2] == 0 &&
           image.pixels[at + 3] == 0;
}

// The rows and columns holding any pixel that is not all zero. Only such borders can go: the sheet's
// padding is all zero too, so a filtered sample at a trimmed frame's edge reads what it read before.
Bounds keptBounds(const engine::RgbaImage& image) {
    // Starts inside out, so the first kept pixel sets all four sides; a picture with none leaves
    // right at -1, below left.
    Bounds bounds{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (isFullyClear(image, x, y))
                continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                      std::max(bounds.bottom, y)};
        }
    }
    return bounds;
}

engine::RgbaImage cropped(const engine::RgbaImage& image, const Bounds& bounds) {
    // Both ends are inclusive, hence the + 1: columns 3 to 7 give a width of 5. The bounds must
    // hold at least one pixel.
    engine::RgbaImage out{bounds.right - bounds.left + 1, bounds.bottom - bounds.top + 1, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
    out.pixels.resize(rowBytes * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        const std::size_t from =
            (static_cast<std::size_t>(bounds.top + row) * static_cast<std::size_t>(image.width) +
             static_cast<std::size_t>(bounds.left)) *
            4;
        std::memcpy(out.pixels.data() + rowBytes * static_cast<std::size_t>(row), image.pixels.data() + from,
                    rowBytes);
    }
    return out;
}

// Copies whole rows over what is there, without blending. The frame must lie fully inside the
// target; nothing is clipped.
void blit(engine::RgbaImage& target, const engine::RgbaImage& frame, int x, int y) {
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
    for (int row = 0; row < frame.height; ++row) {
        const std::size_t to = (static_cast<std::size_t>(y + row) * target.width + x) * 4;
        std::memcpy(target.pixels.data() + to, frame.pixels.data() + rowBytes * row, rowBytes);
    }
}

// Cuts the last six characters without looking, so the caller must have checked the ending:
// "ui/main.plist" becomes "ui/main.png" or "ui/main.pvr.ccz".
std::string textureNameFor(const std::string& plistPath, SheetTexture texture) {
    const std::string stem = plistPath.substr(0, plistPath.size() - std::string(".plist").size());
    return stem + (texture == SheetTexture::Png ? ".png" : ".pvr.ccz");
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string rectText(int x, int y, int width, int height) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(width) + "," +
           std::to_string(height) + "}}";
}

std::string sizeText(int width, int height) {
    return "{" + std::to_string(width) + "," + std::to_string(height) + "}";
}

// Half of a whole number of pixels, as a plist number ("3", "-1.5").
std::string halfText(int twice) {
    std::string whole = std::to_string(twice / 2);
    if (twice % 2 == 0)
        return whole;
    // Division rounds towards zero, so -1 / 2 gives "0" and loses the sign, which is put back to
    // make "-0.5". For -3 the whole part is already "-1", giving "-1.5".
    return (twice < 0 && twice / 2 == 0 ? "-" : "") + whole + ".5";
}

// The centre of the kept part from the centre of the original, y up, as the format wants it.
std::string offsetText(const SpriteSheetPacker::Placement& placement) {
    // With 4 clear columns on the left, 5 kept and 10 in all, 1 is clear on the right; 4 - 1 = 3
    // halves gives "1.5", the way from the centre at 5 to the kept centre at 6.5. Vertically the
    // terms are swapped because y points up.
    const int clearRight = placement.sourceWidth - placement.trimmedLeft - placement.width;
    const int clearBottom = placement.sourceHeight - placement.trimmedTop - placement.height;
    return "{" + halfText(placement.trimmedLeft - clearRight) + "," +
           halfText(clearBottom - placement.trimmedTop) + "}";
}

}  // namespace

// stb's two skyline rules and free rectangles in two orders: each packs some sets of frames tightest.
const SpriteSheetPacker::Strategy SpriteSheetPacker::kStrategies[] = {
    {true, STBRP_HEURISTIC_Skyline_BL_sortHeight}, {true, STBRP_HEURISTIC_Skyline_BF_sortHeight},
    {false, SpriteSheetPacker::kTallestFirst},     {false, SpriteSheetPacker::kLargestFirst},
    {false, SpriteSheetPacker::kSnuggestFirst},
};

SpriteSheetPacker::SpriteSheetPacker(int padding, int maxSide, Trimming trimming)
    : padding_(padding), maxSide_(maxSide), trimming_(trimming) {}

void SpriteSheetPacker::add(const std::string& name, engine::RgbaImage image) {
    // Of two frames with the same name the first one stays.
    if (image.width <= 0 || image.height <= 0 || frames_.count(name)) {
        engine::log("assetgen: dropping sprite frame '%s' (empty or added twice)", name.c_str());
        return;
    }
    // The position stays 0,0 until placeAll fills it in a copy. The source size is recorded here,
    // before the picture is cropped or moved away.
    Frame frame{{}, {name, 0, 0, image.width, image.height, 0, 0, image.width, image.height}};
    // Without trimming, the bounds are made to look like an empty result, so the frame takes the
    // same path as a wholly clear picture and keeps its size.
    const Bounds kept = trimming_ == Trimming::ClearBorders ? keptBounds(image) : Bounds{0, 0, -1, -1};
    // A wholly clear picture keeps its size: there is nothing to centre a trimmed one on.
    if (kept.right >= kept.left) {
        frame.kept = cropped(image, kept);
        frame.trim.width = frame.kept.width;
        frame.trim.height = frame.kept.height;
        frame.trim.trimmedLeft = kept.left;
        frame.trim.trimmedTop = kept.top;
    } else {
        frame.kept = std::move(image);
    }
    frames_.emplace(name, std::move(frame));
}

// Places the frames with stb_rect_pack, giving one spot per frame in the order of frames_, or
// nothing if any frame is left over. With bandRows at 0 the whole area is a single band.
std::optional<std::vector<SpriteSheetPacker::Spot>> SpriteSheetPacker::skylineSpots(int width, int height,
                                                                                    int heuristic,
                                                                                    int bandRows) const {
    std::vector<stbrp_rect> rects;
    for (const auto& [name, frame] : frames_) {
        stbrp_rect rect{};
        // The id is the frame's index in frames_. It has to travel with the rect, because after
        // the first band the list holds only some of the frames.
        rect.id = static_cast<int>(rects.size());
        rect.w = frame.kept.width + padding_;
        rect.h = frame.kept.height + padding_;
        rects.push_back(rect);
    }
    // Band after band, each taking what it can of the frames left.
    const std::vector<MaxRects::Rect> areas = bandRows > 0
                                                  ? bandAreas(width, height, bandRows)
                                                  : std::vector<MaxRects::Rect>{{0, 0, width, height}};
    std::vector<Spot> spots(rects.size());
    std::vector<stbrp_rect> left = rects;
    for (const MaxRects::Rect& area : areas) {
        // One node for each column is what stb asks for to be sure it does not run out of nodes.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(area.width));
        stbrp_context context;
        stbrp_init_target(&context, area.width, area.height, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_setup_heuristic(&context, heuristic);
        const bool all = stbrp_pack_rects(&context, left.data(), static_cast<int>(left.size())) != 0;
        // stb keeps the input order in the array, and each rect its id: the frame's place by name.
        std::vector<stbrp_rect> unpacked;
        for (const stbrp_rect& rect : left) {
            if (rect.was_packed)
                spots[static_cast<std::size_t>(rect.id)] = {rect.x, rect.y + area.y};
            else
                unpacked.push_back(rect);
        }
        left = std::move(unpacked);
        if (all)
            return spots;
    }
    return std::nullopt;
}

// Cuts the inner area into strips that keep a frame and its one-pixel ring inside one band. With
// 100 rows a band, padding 2 and an inner height of 250, the strips are rows 0 to 99, 99 to 199
// and 199 to 250, end excluded. A frame at inner row 99 shows from texture row 101, so its ring
// starts at row 100, the first of its band. bandRows must be above 0, or the loop would not
// advance.
std::vector<MaxRects::Rect> SpriteSheetPacker::bandAreas(int innerWidth, int innerHeight,
                                                         int bandRows) const {
    // A frame placed at inner row y shows texture rows y + padding on; the ring above it, one row
    // higher, starts its band, and the ring below its padded bottom ends it.
    std::vector<MaxRects::Rect> areas;
    for (int top = 0; top < innerHeight + padding_; top += bandRows) {
        const int first = top == 0 ? 0 : top - padding_ + 1;
        const int end = std::min(top + bandRows - 1, innerHeight);
        // A last band with no room for a row is left out.
        if (end > first)
            areas.push_back({0, first, innerWidth, end - first});
    }
    return areas;
}

// Places the frames one by one in free rectangles, in the given order, and returns spots in the
// order of frames_ like skylineSpots.
std::optional<std::vector<SpriteSheetPacker::Spot>> SpriteSheetPacker::maxRectsSpots(int width, int height,
                                                                                     int order,
                                                                                     int bandRows) const {
    std::vector<std::pair<int, int>> sizes;
    for (const auto& [name, frame] : frames_)
        sizes.emplace_back(frame.kept.width + padding_, frame.kept.height + padding_);
    std::vector<std::size_t> left(sizes.size());
    // Indices are sorted rather than the sizes, so each spot can still be stored under its frame's
    // place.
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    const auto key = [&](std::size_t i) {
        const auto [w, h] = sizes[i];
        // Tallest first compares height, then width; the other two orders compare area, then
        // height.
        return order == kTallestFirst ? std::make_pair(h, w) : std::make_pair(w * h, h);
    };
    // The stable sort leaves frames of equal size in their earlier order, so ties do not depend on
    // the sort's inner workings.
    std::stable_sort(left.begin(), left.end(), [&](std::size_t a, std::size_t b) { return key(a) > key(b); });
    MaxRects area = bandRows > 0 ? MaxRects(bandAreas(width, height, bandRows)) : MaxRects(width, height);
    std::vector<Spot> spots(sizes.size());
    while (!left.empty()) {
        // In order, or, for the snuggest rule, whichever frame left fits best wherever it fits.
        auto chosen = left.begin();
        std::optional<MaxRects::Fit> fit = area.bestFit(sizes[*chosen].first, sizes[*chosen].second);
        // The order test sits in the loop condition, so the two fixed orders look at the first
        // frame alone. The snuggest rule asks about every frame left for each one placed, so its
        // cost grows with the square of the frame count.
        for (auto other = left.begin() + 1; order == kSnuggestFirst && other != left.end(); ++other) {
            const std::optional<MaxRects::Fit> candidate =
                area.bestFit(sizes[*other].first, sizes[*other].second);
            // Only a strictly smaller leftover takes over, so at a tie the frame earlier in the
            // list, the larger one, is chosen.
            if (candidate && (!fit || candidate->leftover < fit->leftover)) {
                fit = candidate;
                chosen = other;
            }
        }
        // In a fixed order one frame that does not fit ends the attempt; under the snuggest rule
        // it means that none of those left fits.
        if (!fit)
            return std::nullopt;
        // The place is taken before the next search, which would otherwise offer the same free
        // space again.
        area.take(fit->place);
        spots[*chosen] = {fit->place.x, fit->place.y};
        left.erase(chosen);
    }
    return spots;
}

std::optional<std::vector<SpriteSheetPacker::Placement>> SpriteSheetPacker::placeAll(int width, int height,
                                                                                     const Strategy& strategy,
                                                                                     int bandRows) const {
    // Each frame carries its padding on the right and below; the texture's first rows and columns give
    // the frames on the top and left edges theirs.
    const int innerWidth = width - padding_, innerHeight = height - padding_;
    if (innerWidth <= 0 || innerHeight <= 0)
        return std::nullopt;
    const std::optional<std::vector<Spot>> spots =
        strategy.skyline ? skylineSpots(innerWidth, innerHeight, strategy.rule, bandRows)
                         : maxRectsSpots(innerWidth, innerHeight, strategy.rule, bandRows);
    if (!spots)
        return std::nullopt;
    std::vector<Placement> placements;
    auto spot = spots->begin();
    // Walks frames_ in the same order in which the spots were made, so the two stay in step
    // without names.
    for (const auto& [name, frame] : frames_) {
        Placement placement = frame.trim;
        placement.x = spot->x + padding_;
        placement.y = spot->y + padding_;
        placements.push_back(std::move(placement));
        ++spot;
    }
    return placements;
}

// The first column or row past the last frame, padding not included; callers add it.
int SpriteSheetPacker::extentOf(const std::vector<Placement>& placements, bool across) {
    int extent = 0;
    for (const Placement& placement : placements)
        extent = std::max(extent, across ? placement.x + placement.width : placement.y + placement.height);
    return extent;
}

// Tests each frame with one row above and one below it, the neighbours a filtered sample at its
// edge can reach.
bool SpriteSheetPacker::crossesBand(const std::vector<Placement>& placements, int textureWidth) {
    return std::any_of(placements.begin(), placements.end(), [&](const Placement& placement) {
        return !engine::SheetBands::inOneBand(textureWidth, placement.y - 1, placement.y + placement.height);
    });
}

// Tries a free layout first and keeps it if no frame crosses a seam at the width the sheet would
// really have. Otherwise the frames are placed again, strip by strip, for bands of the full width.
std::optional<std::vector<SpriteSheetPacker::Placement>> SpriteSheetPacker::placeInBands(
    int width, const Strategy& strategy) const {
    std::optional<std::vector<Placement>> placements = placeAll(width, maxSide_, strategy);
    if (!placements || !crossesBand(*placements, extentOf(*placements, true) + padding_))
        return placements;
    placements = placeAll(width, maxSide_, strategy, engine::SheetBands::rowsPerBand(width));
    // The second layout is checked again at the width its bands were computed for; one that still
    // crosses is given up, and pack goes on to the next strategy.
    if (placements && crossesBand(*placements, width))
        return std::nullopt;
    return placements;
}

std::optional<SpriteSheetPacker::Sheet> SpriteSheetPacker::pack() const {
    if (frames_.empty()) {
        engine::log("assetgen: a sprite sheet without frames");
        return std::nullopt;
    }
    int widest = 0;
    for (const auto& [name, frame] : frames_)
        widest = std::max(widest, frame.kept.width);
    // Every width the widest frame allows, packed as tall as need be; the least area wins, the
    // narrowest at equal area.
    std::optional<Sheet> best;
    // The narrowest width is the widest frame plus padding on both sides: 100 with padding 2
    // starts at 104, then 108 and so on. When that already exceeds maxSide_ the loop does not run
    // and the failure is logged below.
    for (int width = widest + 2 * padding_; width <= maxSide_; width += kWidthStep) {
        for (const Strategy& strategy : kStrategies) {
            std::optional<std::vector<Placement>> placements = placeInBands(width, strategy);
            if (!placements)
                continue;
            int usedWidth = extentOf(*placements, true) + padding_;
            // Narrower, its bands would be taller and their seams elsewhere: it keeps the width it was
            // placed in.
            if (crossesBand(*placements, usedWidth))
                usedWidth = width;
            const int usedHeight = extentOf(*placements, false) + padding_;
            // An equal area does not replace the best, which is what lets the narrower width, and
            // at one width the earlier strategy, win. The cast to long comes before the
            // multiplication.
            if (best && static_cast<long>(usedWidth) * usedHeight >=
                            static_cast<long>(best->texture.width) * best->texture.height)
                continue;
            // Only the size is set; the pixels wait until the winner is known, so losing layouts
            // cost no picture memory.
            best = Sheet{{usedWidth, usedHeight, {}}, std::move(*placements)};
        }
    }
    if (!best) {
        engine::log("assetgen: %zu sprite frames do not fit in %dx%d", frames_.size(), maxSide_, maxSide_);
        return std::nullopt;
    }
    // resize fills with zeros, so the padding and any unused space are fully clear without being
    // painted.
    best->texture.pixels.resize(static_cast<std::size_t>(best->texture.width) *
                                static_cast<std::size_t>(best->texture.height) * 4);
    for (const Placement& placement : best->frames)
        blit(best->texture, frames_.at(placement.name).kept, placement.x, placement.y);
    return best;
}

// Describes the sheet's frames and then the sheet itself. "frame" is the place in the texture,
// while "sourceColorRect" is the kept part within the original picture, both with y down; "offset"
// alone counts y upwards.
std::string SpriteSheetPacker::plistFor(const Sheet& sheet, const std::string& textureFileName) const {
    PlistWriter plist;
    PlistWriter::Dict frames = plist.root().addDict("frames");
    for (const Placement& placement : sheet.frames) {
        PlistWriter::Dict frame = frames.addDict(placement.name);
        frame.addString("frame", rectText(placement.x, placement.y, placement.width, placement.height));
        frame.addString("offset", offsetText(placement));
        // The strategies here place frames upright, so this is the same for each one.
        frame.addBool("rotated", false);
        frame.addString("sourceColorRect", rectText(placement.trimmedLeft, placement.trimmedTop,
                                                    placement.width, placement.height));
        frame.addString("sourceSize", sizeText(placement.sourceWidth, placement.sourceHeight));
    }
    PlistWriter::Dict metadata = plist.root().addDict("metadata");
    metadata.addInteger("format", 2);
    metadata.addString("size", sizeText(sheet.texture.width, sheet.texture.height));
    metadata.addString("textureFileName", textureFileName);
    return plist.toText();
}

// Packs, encodes the texture and writes both files. A bad path, a failed packing or a failed
// encoding returns before anything reaches the folder. The key is used only when the texture is
// not a PNG.
bool SpriteSheetPacker::write(OutputFolder& output, const std::string& plistPath, SheetTexture texture,
                              const engine::TextureKey& key) const {
    // ".plist" is six characters long, so a path needs at least one more for the texture name to
    // have a stem.
    if (plistPath.size() <= 6 || !plistPath.ends_with(".plist")) {
        engine::log("assetgen: sprite sheet path '%s' does not end in .plist", plistPath.c_str());
        return false;
    }
    const std::optional<Sheet> sheet = pack();
    if (!sheet)
        return false;
    const std::string texturePath = textureNameFor(plistPath, texture);
    const std::vector<uint8_t> textureBytes = texture == SheetTexture::Png
                                                  ? PngWriter::encode(sheet->texture)
                                                  : engine::EncipheredImage::encode(sheet->texture, key);
    if (textureBytes.empty()) {
        engine::log("assetgen: cannot encode the texture of '%s'", plistPath.c_str());
        return false;
    }
    const bool texturesOk = output.write(texturePath, textureBytes) != OutputFolder::Outcome::Failed;
    // Kept in its own statement, so the plist is written and counted even when the texture failed.
    // It names the texture without a folder, as the two lie side by side.
    const bool plistOk =
        output.write(plistPath, plistFor(*sheet, baseName(texturePath))) != OutputFolder::Outcome::Failed;
    return texturesOk && plistOk;
}

}  // namespace assetgen
