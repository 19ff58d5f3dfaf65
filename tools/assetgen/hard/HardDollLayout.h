#pragma once

#include <optional>
#include <string>

#include "engine/formats/CsbNodeData.h"
#include "hard/DollArtwork.h"
#include "hard/HardDolls.h"

namespace assetgen {

// The doll layout ("HardMode/Vexlo/<doll>.csb"): the body at tag 0, the pieces at tags 1..k where they
// sit on her, and the places where they wait at tags 11..10+k.
class HardDollLayout {
public:
    static constexpr int kFirstMarkerTag = 11;

    // How much smaller a piece of this name waits (wings and wide skirts shrink).
    [[nodiscard]] static float waitingScale(const std::string& pieceName);
    // The box the dressed doll covers in the layout, body and every placed piece.
    [[nodiscard]] static engine::Rect dressedBox(const DollArtwork& art);
    // The layout, or nothing (logged) when the waiting pieces do not fit beside her.
    [[nodiscard]] static std::optional<engine::CsbNodeData> build(const HardDoll& doll,
                                                                  const DollArtwork& art);
    [[nodiscard]] static std::string bodyFile(const HardDoll& doll);
    [[nodiscard]] static std::string layoutFile(const HardDoll& doll);
};

}  // namespace assetgen
