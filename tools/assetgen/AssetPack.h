#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "AssetFamily.h"

namespace assetgen {

// Totals of one generator run.
struct PackReport {
    bool ok = false;
    int written = 0;
    int unchanged = 0;
    int failed = 0;
    // Files left from earlier runs that this run no longer makes.
    int removed = 0;
};

// The whole asset pack: the one list of families and the run that writes them all.
class AssetPack {
public:
    // Every family, in the order they run. A new family is one line here.
    [[nodiscard]] static std::vector<std::unique_ptr<AssetFamily>> families();

    // Reads the build settings from `dataFolder`, then runs every family into `outputFolder`. Not ok
    // when the settings cannot be read (nothing is written then) or any family failed; the other
    // families still run. Only after a run that is ok are the files it did not write removed.
    [[nodiscard]] static PackReport generate(const std::filesystem::path& outputFolder,
                                             const std::filesystem::path& dataFolder);
};

}  // namespace assetgen
