#pragma once

#include <string>

#include "GenerationContext.h"

namespace assetgen {

// One group of related files of the pack (the home pictures, the particle textures, the music...).
// A family draws or copies its files and writes them through the context's output folder.
class AssetFamily {
public:
    virtual ~AssetFamily() = default;

    // A short name for log lines.
    [[nodiscard]] virtual std::string name() const = 0;
    // Writes every file of the family; false when any of them could not be made (already logged).
    virtual bool generate(GenerationContext& context) = 0;
};

}  // namespace assetgen
