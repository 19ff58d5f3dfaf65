/*
 * Turns a particle recipe into property-list text in two steps. Two helpers first collect the keys
 * in a sorted map, one for motion and one for looks; then a visitor hands each entry to the plist
 * dictionary under the type its variant holds. Because the map sorts the keys, the order in which
 * the helpers set them never shows in the text.
 */
#include "effects/ParticlePlist.h"

#include <map>
#include <variant>

#include "PlistWriter.h"

namespace assetgen {
namespace {

// The blend factors the designer tools store (GL_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA).
constexpr long long kGlSourceAlpha = 770;
constexpr long long kGlOne = 1;
constexpr long long kGlOneMinusSourceAlpha = 771;

using PlistValue = std::variant<double, long long, std::string>;
// A std::map walks its keys in byte order: the order the designer tools write.
using Keys = std::map<std::string, PlistValue>;

// The suffix is joined straight on, so the prefix "startColor" gives "startColorRed" to
// "startColorAlpha".
void addColour(Keys& keys, const std::string& prefix, const Rgba& colour) {
    keys[prefix + "Red"] = colour.r;
    keys[prefix + "Green"] = colour.g;
    keys[prefix + "Blue"] = colour.b;
    keys[prefix + "Alpha"] = colour.a;
}

// The axis letter stays lower case: "gravity" gives "gravityx" and "gravityy".
void addAxes(Keys& keys, const std::string& prefix, const Axes& axes) {
    keys[prefix + "x"] = axes.x;
    keys[prefix + "y"] = axes.y;
}

void addMotion(Keys& keys, const ParticleRecipe& r) {
    // The type of the assigned value picks the plist type: 0.0 is written as a real and 0LL as an
    // integer. Changing a literal's type therefore changes the file.
    keys["emitterType"] = 0.0;
    keys["positionType"] = 0LL;
    keys["duration"] = r.duration;
    keys["maxParticles"] = static_cast<long long>(r.maxParticles);
    keys["particleLifespan"] = r.life;
    keys["particleLifespanVariance"] = r.lifeVar;
    keys["angle"] = r.angle;
    keys["angleVariance"] = r.angleVar;
    keys["speed"] = r.speed;
    keys["speedVariance"] = r.speedVar;
    addAxes(keys, "gravity", r.gravity);
    keys["radialAcceleration"] = r.radialAccel;
    keys["radialAccelVariance"] = r.radialAccelVar;
    keys["tangentialAcceleration"] = r.tangentialAccel;
    keys["tangentialAccelVariance"] = r.tangentialAccelVar;
    addAxes(keys, "sourcePosition", Axes{});
    addAxes(keys, "sourcePositionVariance", r.positionVar);
    // Radius mode stays off; the keys are there because designer tools expect the full set.
    for (const char* key : {"maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance",
                            "rotatePerSecond", "rotatePerSecondVariance"})
        keys[key] = 0.0;
}

void addLook(Keys& keys, const ParticleRecipe& r) {
    keys["startParticleSize"] = r.startSize;
    keys["startParticleSizeVariance"] = r.startSizeVar;
    keys["finishParticleSize"] = r.endSize;
    keys["finishParticleSizeVariance"] = r.endSizeVar;
    keys["rotationStart"] = r.startSpin;
    keys["rotationStartVariance"] = r.startSpinVar;
    keys["rotationEnd"] = r.endSpin;
    keys["rotationEndVariance"] = r.endSpinVar;
    addColour(keys, "startColor", r.startColour);
    addColour(keys, "startColorVariance", r.startColourVar);
    addColour(keys, "finishColor", r.endColour);
    addColour(keys, "finishColorVariance", r.endColourVar);
    keys["blendFuncSource"] = kGlSourceAlpha;
    // The destination factor is the share of the background that stays. At a source alpha of 0.25,
    // additive keeps all of it and adds the particle's light, while the other mode keeps 0.75.
    keys["blendFuncDestination"] = r.additive ? kGlOne : kGlOneMinusSourceAlpha;
    keys["textureFileName"] = r.texture;
}

// Has one overload for each alternative of PlistValue, so a new alternative needs its own. It
// holds references and must not outlive the loop step that builds it.
struct ValueWriter {
    PlistWriter::Dict& dict;
    const std::string& key;
    void operator()(double value) const { dict.addReal(key, value); }
    void operator()(long long value) const { dict.addInteger(key, value); }
    void operator()(const std::string& value) const { dict.addString(key, value); }
};

}  // namespace

std::string ParticlePlist::toText(const ParticleRecipe& recipe) {
    Keys keys;
    addMotion(keys, recipe);
    addLook(keys, recipe);
    PlistWriter plist;
    PlistWriter::Dict root = plist.root();
    for (const auto& [key, value] : keys)
        std::visit(ValueWriter{root, key}, value);
    return plist.toText();
}

}  // namespace assetgen
