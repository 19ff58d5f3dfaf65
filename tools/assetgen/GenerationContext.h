#pragma once

#include <filesystem>

#include "BuildSettings.h"
#include "OutputFolder.h"

namespace assetgen {

// What every family gets to work with in one run.
struct GenerationContext {
    const BuildSettings& settings;
    OutputFolder& output;
    // The generator's checked-in data folder (tools/assetgen/data).
    std::filesystem::path dataFolder;
};

}  // namespace assetgen
