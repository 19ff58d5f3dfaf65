#pragma once

namespace engine {

// Points every loader (textures, sounds, layouts, the asset-update manager) at the file utilities' search
// paths, and lets the update manager put its storage folder first, so updated files win over packaged ones.
class FileLoaders {
public:
    static void connect();
    // Back to the loaders' own defaults.
    static void disconnect();
};

}  // namespace engine
