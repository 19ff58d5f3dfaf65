#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

// Reads particle files: XML property lists with the common particle-designer keys (maxParticles,
// duration, particleLifespan, angle, speed, gravityx/y, sourcePositionVariancex/y, start and finish
// sizes and colours, rotationStart/End, blendFuncSource/Destination, emitterType and the radius keys,
// textureFileName, textureImageData, each with its "Variance" where it has one). Missing keys read as 0,
// but for a missing duration: that emits for ever.
// The designer's sourcePosition is not read: an effect sits where the game puts its node.
class ParticleFile {
public:
    // The biggest particle count a file may ask for; more is logged and cut to this.
    static constexpr int kMaxParticles = 20000;

    // The settings of the file `name` (found by the file utilities). Nothing, with one log line, when
    // it is missing, is not a property list, or holds no particle effect (no maxParticles).
    [[nodiscard]] static std::optional<ParticleSettings> load(const std::string& name);
    // The same from a property list already read; `source` only names it in log lines.
    [[nodiscard]] static std::optional<ParticleSettings> fromValueMap(const ValueMap& map,
                                                                      const std::string& source);
    // GL blend factors as the files write them: a destination of GL_ONE (1) adds light, anything else
    // (GL_ONE_MINUS_SRC_ALPHA, 771) mixes normally.
    [[nodiscard]] static BlendMode blendModeOf(int sourceFactor, int destinationFactor);
    // A particle count cut to a whole number in 0..kMaxParticles (a cut is logged, naming `source`).
    [[nodiscard]] static int clampParticleCount(double count, const std::string& source);
};

}  // namespace engine
