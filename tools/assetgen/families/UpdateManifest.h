#pragma once

#include <string>

#include "AssetFamily.h"
#include "BuildSettings.h"

namespace assetgen {

// "project.manifest": the asset-update manager's local manifest. The pack ships as version 1.0.0 with no
// asset list; the remote manifest names what an update brings.
class UpdateManifest : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "update manifest"; }
    bool generate(GenerationContext& context) override;

    // The manifest's JSON text for `settings`.
    [[nodiscard]] static std::string manifestText(const BuildSettings& settings);
};

}  // namespace assetgen
