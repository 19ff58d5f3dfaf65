#pragma once

#include <string>

#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The few build settings the generator itself needs; the whole file goes into the pack unchanged.
struct BuildSettings {
    // The settings file exactly as checked in.
    std::string sourceText;
    std::string appTitle;
    engine::TextureKey textureKey;
    // Both empty when the build has no update server.
    std::string remoteManifestUrl;
    std::string packageUrl;
    // The maker's game the desktop's house ads promote (the app's own title when unnamed).
    std::string promotedGameName;
};

}  // namespace assetgen
