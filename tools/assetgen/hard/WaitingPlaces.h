#pragma once

#include <optional>
#include <vector>

#include "engine/base/Types.h"

namespace assetgen {

// Where the loose pieces of a doll wait, in the doll layout's coordinates: beside the doll on both
// sides, apart from each other, inside the band of the layout that every screen shape shows, and
// clear of the picker button (top left) and the menu button (top right).
class WaitingPlaces {
public:
    // The layout band every screen from 1334 × 601 to 1334 × 1001 shows, with a margin.
    static constexpr float kLowestY = 64.f;
    static constexpr float kHighestY = 646.f;
    // Top corners kept free for the buttons, on the widest screen (where the layout's top is highest).
    static constexpr float kCornerWidth = 180.f;
    static constexpr float kCornerTop = 470.f;
    static constexpr float kEdgeMargin = 14.f;
    // The side panels the pieces rest on, measured from the screen's edges.
    static constexpr float kPanelWidth = 390.f;
    static constexpr float kGap = 16.f;
    // A waiting piece's shadow hangs this far below it.
    static constexpr float kShadowDrop = 10.f;

    // The part of the layout pieces may wait in (the doll layout's band by default), margins included.
    struct Band {
        float lowestY = kLowestY;
        float highestY = kHighestY;
        float left = 0.f;
        float right = 1334.f;
        float cornerTop = kCornerTop;
    };

    // One centre per size (width and height as the piece waits, scale included), or nothing when they
    // do not all fit beside `doll`.
    [[nodiscard]] static std::optional<std::vector<engine::Vec2>> arrange(
        const std::vector<engine::Size>& sizes, const engine::Rect& doll, const Band& band);
    [[nodiscard]] static std::optional<std::vector<engine::Vec2>> arrange(
        const std::vector<engine::Size>& sizes, const engine::Rect& doll) {
        return arrange(sizes, doll, Band{});
    }
};

}  // namespace assetgen
