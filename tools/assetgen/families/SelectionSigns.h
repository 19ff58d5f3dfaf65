#pragma once

#include <string>
#include <vector>

#include "AssetFamily.h"
#include "selection/WingSign.h"

namespace assetgen {

// The selection screen's four winged difficulty signs as skeletal animations: "res/Spine/wing_easy",
// "wing_normal", "wing_hard" and "wing_hardest" (.json, .atlas and the atlas picture), each with a skin
// per language.
class SelectionSigns : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "selection signs"; }
    bool generate(GenerationContext& context) override;

    // The four signs, easiest first.
    [[nodiscard]] static const std::vector<WingSignLook>& looks();
};

}  // namespace assetgen
