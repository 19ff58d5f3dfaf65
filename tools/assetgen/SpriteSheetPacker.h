#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MaxRects.h"
#include "OutputFolder.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// How a sheet's texture is stored: a plain PNG or the enciphered ".pvr.ccz" container.
enum class SheetTexture { Png, Enciphered };

// Whether the packer cuts each frame's fully clear borders away (the sheet's readers put them back).
enum class Trimming { ClearBorders, None };

// Packs named frames into one texture and writes it with its property list in the common sprite-sheet
// layout (format 2, trimmed and unrotated frames), listed in name order. A texture the loader cuts into
// bands of rows (engine::SheetBands) has no frame crossing a band.
class SpriteSheetPacker {
public:
    // One frame's place in the packed texture, in pixels from the top-left corner, and the part of the
    // original picture it keeps (all of it when untrimmed).
    struct Placement {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int trimmedLeft = 0;
        int trimmedTop = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
    };
    struct Sheet {
        engine::RgbaImage texture;
        std::vector<Placement> frames;
    };

    // `padding` clear pixels surround every frame so filtering never picks up a neighbour or the clamped
    // edge; the texture is as small as its frames allow, at most `maxSide` on each side.
    explicit SpriteSheetPacker(int padding = 2, int maxSide = 2048,
                               Trimming trimming = Trimming::ClearBorders);

    // Adds a frame; an empty picture or a name already added is logged and dropped.
    void add(const std::string& name, engine::RgbaImage image);
    [[nodiscard]] std::size_t frameCount() const { return frames_.size(); }

    // The texture of least area (any size, no power of two needed) that holds every frame, or nothing
    // (logged) when there are no frames or they do not fit in maxSide × maxSide.
    [[nodiscard]] std::optional<Sheet> pack() const;

    // Packs, then writes `plistPath` (ending in ".plist") and its texture beside it under the same name
    // ending in ".png" or ".pvr.ccz"; `key` enciphers the latter. False (logged) on any failure.
    bool write(OutputFolder& output, const std::string& plistPath, SheetTexture texture,
               const engine::TextureKey& key) const;

private:
    // A frame as packed: the kept part of its picture and, in a placement still to be given its place,
    // where that part lay in the original.
    struct Frame {
        engine::RgbaImage kept;
        Placement trim;
    };
    // A way to place the frames: a skyline of stb's (`rule` its heuristic) or free rectangles (`rule` the
    // order the frames go in).
    struct Strategy {
        bool skyline;
        int rule;
    };
    static constexpr int kTallestFirst = 0;
    static constexpr int kLargestFirst = 1;
    static constexpr int kSnuggestFirst = 2;  // largest first, but always the best fit of those left
    static const Strategy kStrategies[5];
    // Top-left corners of the frames, padded on the right and below, in name order.
    struct Spot {
        int x = 0;
        int y = 0;
    };
    // `bandRows` > 0 keeps every frame and the ring round it inside bands of that many texture rows.
    [[nodiscard]] std::optional<std::vector<Spot>> skylineSpots(int width, int height, int heuristic,
                                                                int bandRows) const;
    [[nodiscard]] std::optional<std::vector<Spot>> maxRectsSpots(int width, int height, int order,
                                                                 int bandRows) const;
    [[nodiscard]] std::optional<std::vector<Placement>> placeAll(int width, int height,
                                                                 const Strategy& strategy,
                                                                 int bandRows = 0) const;
    // The placements at `width`, placed again within the bands a texture `width` wide is cut into when
    // some frame would cross one; nothing when they cannot keep out of the seams.
    [[nodiscard]] std::optional<std::vector<Placement>> placeInBands(int width,
                                                                     const Strategy& strategy) const;
    [[nodiscard]] std::vector<MaxRects::Rect> bandAreas(int innerWidth, int innerHeight, int bandRows) const;
    [[nodiscard]] static int extentOf(const std::vector<Placement>& placements, bool across);
    // Whether a frame, or the ring of pixels filtering reads round it, crosses a band of a texture
    // `textureWidth` wide.
    [[nodiscard]] static bool crossesBand(const std::vector<Placement>& placements, int textureWidth);
    [[nodiscard]] std::string plistFor(const Sheet& sheet, const std::string& textureFileName) const;

    int padding_;
    int maxSide_;
    Trimming trimming_;
    std::map<std::string, Frame> frames_;
};

}  // namespace assetgen
