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
    std::string remoteManifestUrl;
    std::string packageUrl;
};

}  // namespace assetgen
