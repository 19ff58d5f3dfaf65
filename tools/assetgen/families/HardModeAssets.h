#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// Hard mode's dress-up art: the 24 dolls (body pictures, piece sheets "HardMode/Res/HARDMODE" and
// "HardMode/Res/newDoll", the swap pictures and the layouts), the three stages with their curtains and
// side panels, the photo frame and its buttons, the sparkles of the pieces and the camera's shutter.
class HardModeAssets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "hard mode"; }
    bool generate(GenerationContext& context) override;

private:
    static bool generateDolls(GenerationContext& context);
};

}  // namespace assetgen
