#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The easy-mode scenes "Background/Easy/BG1.png" … "BG16.png", 1334 × 750, each with room in its middle
// for the missing piece.
class EasyBackgrounds : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "easy backgrounds"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
