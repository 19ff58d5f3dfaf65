#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OutputFolder.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// How a sheet's texture is stored: a plain PNG or the enciphered ".pvr.ccz" container.
enum class SheetTexture { Png, Enciphered };

// How big a sheet's texture is: the smallest power of two that holds the frames, or just the box they
// take at the width that needs the least area.
enum class SheetSizing { PowerOfTwo, Tight };

// Packs named frames into one texture and writes it with its property list in the common sprite-sheet
// layout (format 2, untrimmed, unrotated frames), listed in name order.
class SpriteSheetPacker {
public:
    // One frame's place in the packed texture, in pixels from the top-left corner.
    struct Placement {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Sheet {
        engine::RgbaImage texture;
        std::vector<Placement> frames;
    };

    // `padding` clear pixels separate frames so filtering never picks up a neighbour; the texture grows
    // in powers of two up to `maxSide`.
    explicit SpriteSheetPacker(int padding = 2, int maxSide = 2048);

    void setSizing(SheetSizing sizing) { sizing_ = sizing; }

    // Adds a frame; an empty picture or a name already added is logged and dropped.
    void add(const std::string& name, engine::RgbaImage image);
    [[nodiscard]] std::size_t frameCount() const { return frames_.size(); }

    // The smallest texture (of the sizing's kind) that holds every frame, or nothing (logged) when there are
    // no frames or they do not fit in maxSide × maxSide.
    [[nodiscard]] std::optional<Sheet> pack() const;

    // Packs, then writes `plistPath` (ending in ".plist") and its texture beside it under the same name
    // ending in ".png" or ".pvr.ccz"; `key` enciphers the latter. False (logged) on any failure.
    bool write(OutputFolder& output, const std::string& plistPath, SheetTexture texture,
               const engine::TextureKey& key) const;

private:
    [[nodiscard]] std::optional<std::vector<Placement>> placeAll(int width, int height) const;
    [[nodiscard]] std::optional<Sheet> packTight() const;
    [[nodiscard]] Sheet drawn(int width, int height, std::vector<Placement> placements) const;
    [[nodiscard]] std::string plistFor(const Sheet& sheet, const std::string& textureFileName) const;

    int padding_;
    int maxSide_;
    SheetSizing sizing_ = SheetSizing::PowerOfTwo;
    std::map<std::string, engine::RgbaImage> frames_;
};

}  // namespace assetgen
