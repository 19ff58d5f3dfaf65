#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The sprite sheets the loading screen adds first, in "Home/":
// - "ballDeal": the end-of-level ball "star.png" and the eight pictures "star_item1.png" … "star_item8.png"
//   that ride inside the balls;
// - "spriteSmall": "shadow_bg.png" (the translucent dim that screens stretch over everything and use as
//   invisible touch areas) and "know.png" (a small marker that stays hidden);
// - "Home_btn/HomeBtn": the round buttons of the home screen's settings bar.
class HomeSheets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "home sprite sheets"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
