#pragma once

#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// Hard mode's stages and the stage dressing the doll stands in: the three backgrounds, the curtains
// that slide in at the sides and hang along the top, and the side panels the waiting pieces rest on.
// Variant 2 of the curtains and panels belongs to the theatre.
class StagePainter {
public:
    static constexpr int kWidth = 1334;
    static constexpr int kHeight = 750;
    static constexpr int kCurtainWidth = 150;
    static constexpr int kValanceHeight = 84;
    static constexpr int kPanelWidth = 400;
    static constexpr int kPanelHeight = 560;

    enum class Stage { DressingRoom, GardenStage, Theatre };

    [[nodiscard]] static engine::RgbaImage background(Stage stage);
    // The curtain hanging down the left (or right) edge, for the theatre when `theatre`.
    [[nodiscard]] static engine::RgbaImage sideCurtain(bool left, bool theatre);
    [[nodiscard]] static engine::RgbaImage topCurtain(bool theatre);
    [[nodiscard]] static engine::RgbaImage sidePanel(bool left, bool theatre);
};

}  // namespace assetgen
