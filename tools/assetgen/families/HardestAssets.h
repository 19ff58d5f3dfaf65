#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// Hardest mode's art: the eighteen princesses (their settings, bodies, pieces as files and layouts
// "HardUpdate1/VexloUpdate1/<princess>.csb"), the veil and the light they share, and the edge trail and
// end-button sparkles.
class HardestAssets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "hardest mode"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
