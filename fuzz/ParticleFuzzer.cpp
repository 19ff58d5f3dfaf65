// Particle files: any property list gives settings within range, or nothing; a picture inside it
// decodes within the image limits, or not at all.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/particles/ParticleFile.h"
#include "engine/particles/ParticleImageData.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Called for its side effect: the first call sets up logging for the process.
    fuzz_support::scratchFolder();
    const engine::ValueMap map =
        engine::FileUtils::getInstance()->getValueMapFromData(std::string(fuzz_support::asText(data, size)));
    const auto settings = engine::ParticleFile::fromValueMap(map, "fuzz.plist");
    if (!settings)
        return 0;
    // Both ends are allowed: zero particles and exactly kMaxParticles pass.
    if (settings->totalParticles < 0 || settings->totalParticles > engine::ParticleFile::kMaxParticles)
        fuzz_support::finding("particle count out of range");
    // Checked with isfinite because NaN makes every ordering comparison false and would slip
    // through a plain range test.
    if (!std::isfinite(settings->life) || !std::isfinite(settings->speed) ||
        !std::isfinite(settings->emissionRate))
        fuzz_support::finding("a particle number that is not finite");
    if (!settings->textureImageData.empty()) {
        const auto image = engine::ParticleImageData::decode(settings->textureImageData, "fuzz.plist");
        // Four bytes per pixel, so a 2 by 3 picture must hold 24. The cast comes first so the
        // product is computed in size_t and not in a narrower type. A picture that fails to decode
        // is accepted.
        if (image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4)
            fuzz_support::finding("particle picture of the wrong length");
    }
    return 0;
}
