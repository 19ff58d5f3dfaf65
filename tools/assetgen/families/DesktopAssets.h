#pragma once

#include <string>

#include "AssetFamily.h"
#include "Canvas.h"

namespace assetgen {

// What a desktop shows of the game outside it, in "Desktop/": the application icon as "icon-48.png",
// "icon-128.png", "icon-256.png" and the scalable "icon.svg" (a golden crown on a round pink badge, bold
// enough to read at 48 pixels), and "promo-game.png", the 640 × 400 picture of the house-ad card that
// promotes another of the maker's games (a princess with a big puzzle piece; the card adds the name).
class DesktopAssets : public AssetFamily {
public:
    static constexpr int kIconSizes[] = {48, 128, 256};
    static constexpr int kPromoWidth = 640;
    static constexpr int kPromoHeight = 400;

    [[nodiscard]] std::string name() const override { return "desktop files"; }
    bool generate(GenerationContext& context) override;

    // The icon filling a square canvas of any size.
    static void paintIcon(Canvas& canvas);
    static void paintPromo(Canvas& canvas);
};

}  // namespace assetgen
