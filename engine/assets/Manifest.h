#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// One file the update manifest lists.
struct ManifestAsset {
    uint64_t size = 0;
    // Lower-case hex SHA-256 of the file's bytes.
    std::string sha256;
};

// The asset-update manifest (layout in docs/formats.md); the pack's, the stored copy and the remote
// one share this shape.
struct Manifest {
    // Dot-separated numbers ("1.4.2"), compared part by part.
    std::string version;
    std::string remoteManifestUrl;
    // Each asset is fetched from packageUrl + its path.
    std::string packageUrl;
    // Path relative to the storage folder, '/'-separated.
    std::map<std::string, ManifestAsset> assets;
};

}  // namespace engine
