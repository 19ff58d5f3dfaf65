#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Manifest.h"

namespace engine {

// Reads update manifests, which may come from anywhere: every field is checked for type and range.
class ManifestReader {
public:
    static constexpr uint64_t kMaxManifestBytes = 4ull << 20;
    static constexpr std::size_t kMaxAssets = 20000;
    static constexpr uint64_t kMaxAssetBytes = 256ull << 20;
    static constexpr std::size_t kMaxPathLength = 512;

    // Parses `json`; on anything malformed returns nothing and sets `error` to one line.
    [[nodiscard]] static std::optional<Manifest> parse(std::string_view json, std::string& error);
    // True for dot-separated decimal numbers such as "1", "2.10.3".
    [[nodiscard]] static bool isValidVersion(std::string_view version);
    // Below, equal or above 0: "1.2" < "1.10", "1.0" == "1".
    [[nodiscard]] static int compareVersions(std::string_view a, std::string_view b);
};

}  // namespace engine
