#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/formats/CsbNodeData.h"
#include "hard/DollArtwork.h"
#include "hardest/Princesses.h"

namespace assetgen {

// Every picture of one princess: her undressed body and each piece as placed on her (a waiting piece
// shows the same picture as its place).
struct PrincessArtwork {
    Cutout body;
    std::vector<Cutout> pieces;

    [[nodiscard]] static PrincessArtwork draw(const Princess& princess);
};

// The princess layout ("HardUpdate1/VexloUpdate1/<princess>.csb"), 1334 × 750: "nen" (the setting, its
// picture "Sprite_1"), "body", "Pieces" (each piece where it sits on her), "PiecesMove" (the same pieces in
// the same order, where they wait), "rem" (the veil), "spLight" and "NodePar" (a hint sparkle per tagged
// piece).
class PrincessLayout {
public:
    static constexpr float kWidth = 1334.f;
    static constexpr float kHeight = 750.f;
    // The screen heights at 1334 wide the game is made for, from the widest phone to a tablet.
    static constexpr float kScreenHeights[] = {601.f, 750.f, 1001.f};
    // Every princess shares the veil and the light.
    static constexpr const char* kVeilFile = "HardUpdate1/rem.png";
    static constexpr const char* kLightFile = "HardUpdate1/spLight.png";
    static constexpr const char* kHintParticle = "Particle/HardTiny/parHardSmall.plist";

    // Where a point of the layout shows in the scene's own coordinates on a screen `height` high: the
    // layout is centred and, on screens wider than 16:9, scaled down.
    [[nodiscard]] static engine::Vec2 onScreen(const engine::Vec2& layoutPoint, float height);
    // The box the dressed princess covers in the layout.
    [[nodiscard]] static engine::Rect dressedBox(const PrincessArtwork& art);
    // The layout, or nothing (logged) when her waiting pieces do not fit beside her.
    [[nodiscard]] static std::optional<engine::CsbNodeData> build(const Princess& princess,
                                                                  const PrincessArtwork& art);
};

}  // namespace assetgen
