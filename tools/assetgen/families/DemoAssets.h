#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// Pictures for the engine demo scene in "Demo/": "star.png" and "balloon.png".
class DemoAssets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "demo pictures"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
