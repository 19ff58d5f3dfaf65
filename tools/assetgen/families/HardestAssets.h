#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// Hardest mode's art: the eighteen princesses (their settings, bodies and pieces as files, each one's body
// and pieces again in her sheet "HardUpdate1/<princess>/<princess>.plist", and the layouts
// "HardUpdate1/VexloUpdate1/<princess>.csb"), the veil and the light they share, and the edge trail and
// end-button sparkles.
class HardestAssets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "hardest mode"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
