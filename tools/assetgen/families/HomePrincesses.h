#pragma once

#include <vector>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"
#include "hard/DollFigure.h"
#include "hard/DollPiece.h"

namespace assetgen {

// The six princesses of the title screen, "Home/Home/princess1.png" … "princess6.png", one of them shown
// at random beside the play button; the popups float two of them (3 and 4) beside their panel. Each is a
// hard-mode doll dressed for a ball, standing on a soft shadow, so they look like the game's own
// princesses: fair to deep skin, six hair cuts and colours, six gowns.
class HomePrincesses : public AssetFamily {
public:
    // Every picture is this size, the princess centred across it with her feet near the bottom.
    static constexpr int kWidth = 312;
    static constexpr int kHeight = 476;

    struct Princess {
        DollFigureLook look;
        // In drawing order, over the body.
        std::vector<DollPiece> pieces;
    };

    [[nodiscard]] std::string name() const override { return "home princesses"; }
    bool generate(GenerationContext& context) override;

    // The six, in file order (princess1 first).
    [[nodiscard]] static const std::vector<Princess>& all();
    [[nodiscard]] static engine::RgbaImage draw(const Princess& princess);
};

}  // namespace assetgen
