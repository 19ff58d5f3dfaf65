#pragma once

#include <string>

#include "AssetFamily.h"
#include "effects/ParticleRecipe.h"

namespace assetgen {

// The selection screen's small pieces: the round home button "Home/Home_bt.png", the sparkle that
// swings over the hardest sign "Particle/parSpecialHome.plist", and the burst of hearts a tapped sign
// gives "Particle/Home/timHome.plist". Both effects use textures the loading screen has cached.
class SelectionPictures : public AssetFamily {
public:
    static constexpr int kHomeButtonSize = 150;

    [[nodiscard]] std::string name() const override { return "selection pictures"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static ParticleRecipe hardestSparkle();
    [[nodiscard]] static ParticleRecipe tapHearts();
};

}  // namespace assetgen
