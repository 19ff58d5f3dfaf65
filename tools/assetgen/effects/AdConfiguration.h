#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// "sdkbox_config.json": the ads the game may ask the host for, by name. One interstitial ("gameover",
// between levels and on the way home), one rewarded video ("reward") and one banner ("home"), all
// marked as designed for families: the players are small children, and the ad manager drops every ad
// that is not.
class AdConfiguration : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "ad configuration"; }
    bool generate(GenerationContext& context) override;

    // The file's text.
    [[nodiscard]] static std::string text();
};

}  // namespace assetgen
