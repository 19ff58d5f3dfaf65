#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "BuildSettings.h"

namespace assetgen {

// Reads the checked-in build settings (JSON) that the generator draws on.
class BuildSettingsReader {
public:
    // Reads and checks `file`; a missing file, broken JSON or a missing or mistyped value logs one line
    // and gives nothing.
    [[nodiscard]] static std::optional<BuildSettings> read(const std::filesystem::path& file);
    // The same from text already in memory; `origin` names it in the log line.
    [[nodiscard]] static std::optional<BuildSettings> parse(std::string_view json, std::string_view origin);
};

}  // namespace assetgen
