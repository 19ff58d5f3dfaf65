#pragma once

#include <string>

#include "AssetFamily.h"
#include "easy/EasyTheme.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The 104 easy-mode pieces as frames "BG1_1.png" … "BG16_7.png", split in list order over the sheets
// "Loading/plistEasy/NoEnDoll0", "NoEnDoll1" and "NoEnDoll2" (plain PNG textures), and their dark
// shapes "EasyMode/<piece>_sd.png", the silhouettes the pieces are dropped on, of the same size.
class EasyPieces : public AssetFamily {
public:
    static constexpr int kSheetCount = 3;
    // Side of the square a piece is drawn in before its clear border is trimmed away. A placed piece is
    // shown at full size in the middle of a 750-high screen; in its frame at 0.3.
    static constexpr int kPieceBox = 440;

    [[nodiscard]] std::string name() const override { return "easy pieces"; }
    bool generate(GenerationContext& context) override;

    // `art` drawn and trimmed to its shape plus a small clear margin.
    [[nodiscard]] static engine::RgbaImage drawPiece(const PieceArt& art);
    // The dark shape of `piece`: same size, same outline, one solid dark colour with a feathered edge.
    [[nodiscard]] static engine::RgbaImage silhouetteOf(const engine::RgbaImage& piece);
};

}  // namespace assetgen
