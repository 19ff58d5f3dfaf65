#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// Short sound effects in "Music/": "click.mp3", the soft pop every button press plays.
class SoundEffects : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "sound effects"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
