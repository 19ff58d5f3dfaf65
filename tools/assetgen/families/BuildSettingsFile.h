#pragma once

#include "AssetFamily.h"

namespace assetgen {

// "settings.json": the checked-in build settings, copied into the pack byte for byte.
class BuildSettingsFile : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "build settings"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
