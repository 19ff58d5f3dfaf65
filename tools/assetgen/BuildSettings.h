#pragma once

#include <string>
#include <vector>

#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// One of the maker's other games, as the more-games panel lists it.
struct MoreGame {
    std::string name;
    std::string storeId;
    std::string otherStoreId;
    // Which of the generator's characters stands for it; also its skeleton's file name.
    std::string character;
    int weight = 0;
};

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
    std::vector<MoreGame> moreGames;
};

}  // namespace assetgen
