/*
 * Simulates the particles of an emitter node; drawing is left to a subclass. A start-up call to
 * init fixes the settings, reserves room and finds the texture, then update runs each frame: emit
 * adds particles, advance moves and ages them, countDown ends the emission. Random choices are
 * made once, in spawn, which stores start values and rates of change, so advance only has to add
 * rate times dt. Positions are kept as an origin plus an offset, and emissionOrigin and
 * placeToNode must agree on the space that origin is in.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleFile.h"
#include "engine/particles/ParticleImageData.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// Emission moments within a microsecond of due count as due, so 0.02 s frames add up to whole seconds.
constexpr double kDueTolerance = 1e-6;
// Lives are divided by; a particle never lives less than this.
constexpr float kShortestLife = 1e-6f;

float spread() {
    return Random::minus1To1();
}

float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

Color4F varied(const Color4F& base, const Color4F& variance) {
    // Each channel has its own draw. The braces fix the order of the draws as r, g, b, a, which a
    // replay from a fixed seed depends on.
    return Color4F{clamp01(base.r + variance.r * spread()), clamp01(base.g + variance.g * spread()),
                   clamp01(base.b + variance.b * spread()), clamp01(base.a + variance.a * spread())};
}

// The change that takes one colour to the other in `life` seconds: 1 to 0 over 2 s is -0.5. `life`
// must not be zero; spawn sees to that with kShortestLife.
Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return Color4F{(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
                   (to.a - from.a) / life};
}

// Does not clamp: rounding may carry a channel slightly outside 0..1, and the drawing code clamps
// it again.
void addScaled(Color4F& colour, const Color4F& change, float dt) {
    colour.r += change.r * dt;
    colour.g += change.g * dt;
    colour.b += change.b * dt;
    colour.a += change.a * dt;
}

Vec2 towards(float radians) {
    return Vec2(std::cos(radians), std::sin(radians));
}

std::string folderOf(const std::string& path) {
    // The slash is kept so a name can be appended directly: "fx/fire.plist" gives "fx/". A path
    // without one gives "", which leaves the name to the search paths.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Designer tools sometimes write the author's absolute path: only the file name means anything here.
std::string portableName(const std::string& name) {
    return !name.empty() && name[0] == '/' ? name.substr(name.rfind('/') + 1) : name;
}

// Beside the particle file first, then wherever the search paths find it; "" when nowhere.
std::string findTexture(const std::string& textureName, const std::string& sourceFile) {
    const std::string name = portableName(textureName);
    if (name.empty())
        return std::string();
    const FileUtils* files = FileUtils::getInstance();
    std::string beside = folderOf(sourceFile) + name;
    if (files->isFileExist(beside))
        return beside;
    return files->isFileExist(name) ? name : std::string();
}

}  // namespace

bool ParticleSystem::init(const ParticleSettings& settings, const std::string& sourceFile) {
    settings_ = settings;
    settings_.totalParticles = ParticleFile::clampParticleCount(settings.totalParticles, sourceFile);
    // Emission stops at the total, so with this room push_back never has to reallocate while the
    // system runs.
    particles_.reserve(static_cast<std::size_t>(settings_.totalParticles));
    loadTexture(sourceFile);
    return true;
}

bool ParticleSystem::init(const std::string& file) {
    const std::optional<ParticleSettings> settings = ParticleFile::load(file);
    return settings && init(*settings, file);
}

void ParticleSystem::loadTexture(const std::string& sourceFile) {
    const std::string path = findTexture(settings_.textureFileName, sourceFile);
    if (!path.empty())
        texture_ = TextureCache::getInstance()->addImage(path);
    // Reached both when the named file is nowhere and when it was found but gave no texture. A
    // failure here is not fatal: init still succeeds.
    if (!texture_ && !settings_.textureImageData.empty()) {
        if (const std::optional<RgbaImage> image =
                ParticleImageData::decode(settings_.textureImageData, sourceFile))
            texture_ = Texture2D::createWithImage(*image, settings_.textureFileName);
    }
    if (!texture_)
        log("particle: '%s' has no texture '%s'; its particles draw nothing", sourceFile.c_str(),
            settings_.textureFileName.c_str());
}

// --- Running --------------------------------------------------------------------------------------

void ParticleSystem::stopSystem() {
    // elapsed_ is left as it is; resetSystem is what rewinds the duration and sets active_ again.
    active_ = false;
    emitCounter_ = 0.0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    emitCounter_ = 0.0;
    particles_.clear();
}

void ParticleSystem::setTotalParticles(int total) {
    // Lowering the total kills nothing: emit waits until enough live particles have died.
    settings_.totalParticles = ParticleFile::clampParticleCount(total, getName());
    particles_.reserve(static_cast<std::size_t>(settings_.totalParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The order matters. New particles take their first step in the frame that emits them, the frame
// that reaches the duration still emits, and removal comes last because it may destroy this node.
void ParticleSystem::update(float dt) {
    if (active_)
        emit(dt);
    advance(dt);
    if (active_)
        countDown(dt);
    if (!active_ && particles_.empty() && autoRemoveOnFinish_)
        removeWhenFinished();
}

void ParticleSystem::countDown(float dt) {
    if (settings_.duration < 0.f)
        return;
    elapsed_ += dt;
    // Fifty frames of 0.02f sum to slightly under 1, so without the tolerance a one-second effect
    // would run a frame too long. A duration of 0 stops after its first update.
    if (elapsed_ + kDueTolerance >= settings_.duration)
        stopSystem();
}

void ParticleSystem::removeWhenFinished() {
    // The parent may hold the last reference; nothing of this node is touched once it lets go.
    RefPtr<Node> self(this);
    // If the node is added back later, the next update removes it again unless resetSystem is
    // called first.
    unscheduleUpdate();
    removeFromParent();
}

// --- Emission -------------------------------------------------------------------------------------

void ParticleSystem::emit(float dt) {
    const auto total = static_cast<std::size_t>(settings_.totalParticles);
    // The rate test also guards the division below.
    if (settings_.emissionRate <= 0.f || particles_.size() >= total) {
        // Time spent full is not saved up for a burst later.
        emitCounter_ = 0.0;
        return;
    }
    const double interval = 1.0 / settings_.emissionRate;
    emitCounter_ += dt;
    const Vec2 origin = emissionOrigin();
    // Time short of a whole interval is carried over: at 40 a second the interval is 0.025 s, so a
    // 0.06 s frame emits two and keeps 0.01 s. All particles of one frame share one origin.
    while (particles_.size() < total && emitCounter_ + kDueTolerance >= interval) {
        spawn(origin);
        emitCounter_ -= interval;
    }
}

// Free origins are world points, Relative ones lie in the parent's space and Grouped ones in the
// node's own. A change here needs the matching change in placeToNode.
Vec2 ParticleSystem::emissionOrigin() const {
    switch (settings_.positionType) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2());
        case PositionType::Relative:
            return getNodeToParentTransform().apply(Vec2());
        case PositionType::Grouped:
            break;
    }
    return Vec2();
}

// Drawing applies `worldTransform` afterwards, so Free undoes it in advance. A particle emitted at
// world x 100 by a node since moved to 150 becomes local -50 and is still drawn at 100.
AffineTransform ParticleSystem::placeToNode(const AffineTransform& worldTransform) const {
    switch (settings_.positionType) {
        case PositionType::Free:
            return worldTransform.inverted();
        case PositionType::Relative:
            return getParentToNodeTransform();
        case PositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

void ParticleSystem::spawn(const Vec2& origin) {
    const ParticleSettings& s = settings_;
    Particle particle;
    particle.origin = origin;
    particle.timeToLive = std::max(0.f, s.life + s.lifeVar * spread());
    // timeToLive may be 0, and such a particle dies in this frame's advance, but the rates below
    // still need a divisor above zero.
    const float life = std::max(particle.timeToLive, kShortestLife);

    particle.colour = varied(s.startColor, s.startColorVar);
    particle.colourPerSecond = perSecond(particle.colour, varied(s.endColor, s.endColorVar), life);
    particle.size = std::max(0.f, s.startSize + s.startSizeVar * spread());
    // The marker is exactly -1, so comparing floats for equality works. Otherwise the rate runs
    // from the size actually drawn: 20 to 10 over 2 s is -5 a second.
    if (s.endSize != ParticleSettings::kStartSizeEqualToEndSize) {
        const float endSize = std::max(0.f, s.endSize + s.endSizeVar * spread());
        particle.sizePerSecond = (endSize - particle.size) / life;
    }
    particle.rotation = s.startSpin + s.startSpinVar * spread();
    particle.rotationPerSecond = (s.endSpin + s.endSpinVar * spread() - particle.rotation) / life;
    spawnMotion(particle, life);
    particles_.push_back(particle);
}

void ParticleSystem::spawnMotion(Particle& particle, float life) const {
    const ParticleSettings& s = settings_;
    particle.start = Vec2(s.posVar.x * spread(), s.posVar.y * spread());
    // In gravity mode this is the direction of flight, in radius mode the starting place on the
    // circle.
    const float angle = degreesToRadians(s.angle + s.angleVar * spread());
    if (s.emitterMode == Mode::Gravity) {
        particle.offset = particle.start;
        particle.velocity = towards(angle) * (s.speed + s.speedVar * spread());
        particle.radialAccel = s.radialAccel + s.radialAccelVar * spread();
        particle.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * spread();
        return;
    }
    particle.angle = angle;
    particle.anglePerSecond = degreesToRadians(s.rotatePerSecond + s.rotatePerSecondVar * spread());
    particle.radius = std::max(0.f, s.startRadius + s.startRadiusVar * spread());
    // The end radius may come out negative here; move stops the radius at 0.
    if (s.endRadius != ParticleSettings::kStartRadiusEqualToEndRadius)
        particle.radiusPerSecond = (s.endRadius + s.endRadiusVar * spread() - particle.radius) / life;
    particle.offset = particle.start + towards(particle.angle) * particle.radius;
}

// --- Motion ---------------------------------------------------------------------------------------

void ParticleSystem::advance(float dt) {
    for (Particle& particle : particles_) {
        particle.timeToLive -= dt;
        // The dead are skipped here and erased below by the same test, so both conditions must
        // stay alike.
        if (particle.timeToLive <= 0.f)
            continue;
        move(particle, dt);
        addScaled(particle.colour, particle.colourPerSecond, dt);
        particle.size = std::max(0.f, particle.size + particle.sizePerSecond * dt);
        particle.rotation += particle.rotationPerSecond * dt;
    }
    // Erased in order: overlapping particles keep their drawing order.
    std::erase_if(particles_, [](const Particle& particle) { return particle.timeToLive <= 0.f; });
}

void ParticleSystem::move(Particle& particle, float dt) const {
    if (settings_.emitterMode == Mode::Radius) {
        particle.angle += particle.anglePerSecond * dt;
        particle.radius = std::max(0.f, particle.radius + particle.radiusPerSecond * dt);
        // Worked out afresh from angle and radius, so no error builds up in the offset. `start` is
        // the centre of the circle.
        particle.offset = particle.start + towards(particle.angle) * particle.radius;
        return;
    }
    const float distance = particle.offset.length();
    // At the origin itself there is no outward direction; a zero vector avoids dividing by zero
    // and leaves gravity alone to act.
    const Vec2 radial = distance > 0.f ? particle.offset / distance : Vec2();
    // The outward direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    const Vec2 tangential(-radial.y, radial.x);
    const Vec2 accel =
        settings_.gravity + radial * particle.radialAccel + tangential * particle.tangentialAccel;
    // Velocity changes before the offset does, so from rest a gravity of -100 over 0.1 s gives -10
    // and moves the particle by -1 at once. Swapping the two lines would alter every path.
    particle.velocity += accel * dt;
    particle.offset += particle.velocity * dt;
}

}  // namespace engine
