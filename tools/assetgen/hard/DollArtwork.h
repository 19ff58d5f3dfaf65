#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/formats/EncipheredImage.h"
#include "hard/DollFigure.h"
#include "hard/HardDolls.h"

namespace assetgen {

// A picture cut out of the doll's canvas, and where its centre was on that canvas (pixels, y down).
struct Cutout {
    engine::RgbaImage image;
    double centreX = 0;
    double centreY = 0;
};

// Every picture of one doll: the body, each piece as placed, and each piece as it waits.
struct DollArtwork {
    Cutout body;
    std::vector<Cutout> placed;
    // The picture a piece shows while it waits: its placed picture unless it swaps.
    std::vector<engine::RgbaImage> waiting;

    [[nodiscard]] static DollArtwork draw(const HardDoll& doll);
    // The box `body` and `pieces` cover together in the doll layout.
    [[nodiscard]] static engine::Rect coveredBox(const Cutout& body, const std::vector<Cutout>& pieces);
    // The smallest part of `image` holding every drawn pixel, with a clear margin.
    [[nodiscard]] static Cutout cutOut(const engine::RgbaImage& image);

    // Where a point of the doll's canvas lands in the doll layout (design units, y up).
    [[nodiscard]] static engine::Vec2 toLayout(double canvasX, double canvasY);
    // The doll layout's own size, and the part of it the doll's canvas covers: centred across, and
    // high enough that her crown and her hem both stay in the band every screen shape shows.
    static constexpr float kLayoutWidth = 1334.f;
    static constexpr float kLayoutHeight = 750.f;
    static constexpr double kCanvasLeft = kLayoutWidth / 2.0 - DollFigure::kMidX;
    static constexpr double kCanvasTop = 652.0;
};

}  // namespace assetgen
