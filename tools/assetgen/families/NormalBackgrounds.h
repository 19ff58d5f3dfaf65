#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The normal-mode scenes "Background/Normal/BG_N1.png" … "BG_N18.png".
class NormalBackgrounds : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "normal backgrounds"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
