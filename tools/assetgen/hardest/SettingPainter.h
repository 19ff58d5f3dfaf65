#pragma once

#include "engine/formats/EncipheredImage.h"
#include "hardest/Princesses.h"

namespace assetgen {

// The pictures round a hardest-mode princess: her country's setting (the layout's 1334 × 750, with more
// sky and ground above and below for taller screens),
// the veil the game stretches over the screen while a piece is presented, and the turning light.
class SettingPainter {
public:
    static constexpr int kWidth = 1334;
    static constexpr int kHeight = 750;
    static constexpr int kPictureHeight = 1002;
    static constexpr int kVeilSize = 64;
    static constexpr int kLightSize = 420;

    [[nodiscard]] static engine::RgbaImage background(Setting setting);
    // The picture the game turns a quarter and sets beside the setting on screens wider than it:
    // `background`'s sky and ground without its buildings, top to bottom along the strip's length.
    // The game centres the copies 100 left of the setting and 101 right of it, so a strip 202 across
    // overlaps the setting by a pixel on both sides and no gap shows beside it.
    static constexpr int kStripHeight = 202;
    [[nodiscard]] static engine::RgbaImage sideStrip(const engine::RgbaImage& background);
    // Where the strip's length starts, in rows of the background, as the game places it.
    static constexpr int kStripFirstRow = 116;
    [[nodiscard]] static engine::RgbaImage veil();
    [[nodiscard]] static engine::RgbaImage light();
};

}  // namespace assetgen
