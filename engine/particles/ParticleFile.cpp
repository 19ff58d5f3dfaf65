/*
 * Turns a particle property list into ParticleSettings. load() reads the file into a map and hands
 * it to fromValueMap(), which insists on maxParticles and then fills the settings through
 * readMotion() and readLook(). The small readers at the top give 0 or empty text for a missing
 * key, so a sparse file still loads. The emission rate is not read but derived at the end from the
 * particle count and the lifespan.
 */
#include "engine/particles/ParticleFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kGlOne = 1;

float number(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    if (found == map.end())
        return 0.f;
    // Read as a double so the range can be tested before narrowing; converting a value outside
    // float's range is undefined behaviour.
    const double value = found->second.asDouble();
    // A hand-edited file may say "nan", "inf" or 1e300; nothing downstream copes with those.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return 0.f;
    return static_cast<float>(value);
}

// Codes (blend factors, position types) as whole numbers; a value beyond the int range is clamped by
// the conversion instead of overflowing it.
int code(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second.asInt();
}

std::string text(const ValueMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second.asString();
}

Vec2 pair(const ValueMap& map, const std::string& prefix) {
    // The suffixes are lower-case and follow directly: "gravity" reads gravityx and gravityy.
    return Vec2(number(map, prefix + "x"), number(map, prefix + "y"));
}

// "startColor" reads startColorRed … startColorAlpha.
Color4F colour(const ValueMap& map, const std::string& prefix) {
    return Color4F{number(map, prefix + "Red"), number(map, prefix + "Green"), number(map, prefix + "Blue"),
                   number(map, prefix + "Alpha")};
}

void readLook(const ValueMap& map, ParticleSettings& s) {
    s.startSize = number(map, "startParticleSize");
    s.startSizeVar = number(map, "startParticleSizeVariance");
    s.endSize = number(map, "finishParticleSize");
    s.endSizeVar = number(map, "finishParticleSizeVariance");
    s.startColor = colour(map, "startColor");
    s.startColorVar = colour(map, "startColorVariance");
    s.endColor = colour(map, "finishColor");
    s.endColorVar = colour(map, "finishColorVariance");
    s.startSpin = number(map, "rotationStart");
    s.startSpinVar = number(map, "rotationStartVariance");
    s.endSpin = number(map, "rotationEnd");
    s.endSpinVar = number(map, "rotationEndVariance");
    s.blend = ParticleFile::blendModeOf(code(map, "blendFuncSource"), code(map, "blendFuncDestination"));
    s.textureFileName = text(map, "textureFileName");
    // Kept as the text stored in the file; it is not decoded here.
    s.textureImageData = text(map, "textureImageData");
}

void readMotion(const ValueMap& map, ParticleSettings& s) {
    // Exactly 1 selects radius mode; a missing key or another number gives gravity mode.
    s.emitterMode =
        number(map, "emitterType") == 1.f ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    const int positionType = code(map, "positionType");
    // A missing key reads as 0 and, like an unknown code, gives Free.
    s.positionType = positionType == 1   ? ParticlePositionType::Relative
                     : positionType == 2 ? ParticlePositionType::Grouped
                                         : ParticlePositionType::Free;
    // A negative lifespan becomes 0, which fromValueMap() treats as no lifespan when it works out
    // the rate.
    s.life = std::max(0.f, number(map, "particleLifespan"));
    s.lifeVar = number(map, "particleLifespanVariance");
    s.angle = number(map, "angle");
    s.angleVar = number(map, "angleVariance");
    s.posVar = pair(map, "sourcePositionVariance");
    s.gravity = pair(map, "gravity");
    s.speed = number(map, "speed");
    s.speedVar = number(map, "speedVariance");
    s.radialAccel = number(map, "radialAcceleration");
    // The variance keys shorten "Acceleration" to "Accel", unlike the base keys. A key spelled
    // differently from the file's would silently read as 0.
    s.radialAccelVar = number(map, "radialAccelVariance");
    s.tangentialAccel = number(map, "tangentialAcceleration");
    s.tangentialAccelVar = number(map, "tangentialAccelVariance");
    // The file's maximum is the start and its minimum the end: maxRadius 100 and minRadius 20 give
    // startRadius 100 and endRadius 20.
    s.startRadius = number(map, "maxRadius");
    s.startRadiusVar = number(map, "maxRadiusVariance");
    s.endRadius = number(map, "minRadius");
    s.endRadiusVar = number(map, "minRadiusVariance");
    s.rotatePerSecond = number(map, "rotatePerSecond");
    s.rotatePerSecondVar = number(map, "rotatePerSecondVariance");
}

}  // namespace

std::optional<ParticleSettings> ParticleFile::load(const std::string& name) {
    // A missing or malformed file has been logged by the reader; an empty map is all we see of it.
    const ValueMap map = FileUtils::getInstance()->getValueMapFromFile(name);
    if (map.empty()) {
        log("particle: cannot read '%s'", name.c_str());
        return std::nullopt;
    }
    return fromValueMap(map, name);
}

std::optional<ParticleSettings> ParticleFile::fromValueMap(const ValueMap& map, const std::string& source) {
    // The key's presence is what counts, not its value: a maxParticles of 0 passes and gives
    // settings with a particle count of 0.
    if (map.find("maxParticles") == map.end()) {
        log("particle: '%s' is not a particle file (no maxParticles)", source.c_str());
        return std::nullopt;
    }
    ParticleSettings settings;
    settings.totalParticles = clampParticleCount(number(map, "maxParticles"), source);
    // A file that does not say how long emits for ever, not for no time at all.
    settings.duration = map.count("duration") ? number(map, "duration") : ParticleSettings::kDurationInfinity;
    // Has to run before the emission rate is worked out, which needs settings.life: 100 particles
    // with a lifespan of 2 seconds give 50 per second.
    readMotion(map, settings);
    readLook(map, settings);
    // A file without a lifespan emits only once the game gives it a rate.
    settings.emissionRate =
        settings.life > 0.f ? static_cast<float>(settings.totalParticles) / settings.life : 0.f;
    return settings;
}

BlendMode ParticleFile::blendModeOf(int /*sourceFactor*/, int destinationFactor) {
    // The destination alone decides: 770 with 1 is Additive, 1 with 771 is Normal, and a missing
    // destination arrives as 0 and is Normal too.
    return destinationFactor == kGlOne ? BlendMode::Additive : BlendMode::Normal;
}

int ParticleFile::clampParticleCount(double count, const std::string& source) {
    // Clamped while still a double, because casting one outside the int range is undefined
    // behaviour. 30000 becomes 20000, -5 becomes 0 and 2.5 loses its fraction to become 2; each
    // then differs from the count asked for and is logged.
    const int clamped = static_cast<int>(std::clamp(count, 0.0, static_cast<double>(kMaxParticles)));
    if (clamped != count)
        log("particle: '%s' asks for %g particles; %d it is", source.c_str(), count, clamped);
    return clamped;
}

}  // namespace engine
