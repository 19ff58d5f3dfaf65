#pragma once

#include <string>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Node.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// An emitter node: while on stage it emits `emissionRate` particles a second (never more than
// `totalParticles` alive), each living `life` seconds, and moves them every frame. After `duration`
// seconds (never, for kDurationInfinity) it stops emitting; once its last particle is gone it removes
// itself from its parent if auto-remove is on. Every draw goes through the engine's shared random
// engine, so a fixed seed replays an effect exactly. The node's displayed colour and opacity tint its
// particles. Settings changed while it runs apply to particles emitted from then on.
// ParticleSystemQuad makes and draws them.
class ParticleSystem : public Node {
public:
    using Mode = ParticleEmitterMode;
    using PositionType = ParticlePositionType;

    // --- Running ------------------------------------------------------------------------------------
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Drops every live particle and starts emitting again from the beginning of its duration.
    void resetSystem();
    // Emitting (false after stopSystem or the end of the duration).
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] std::size_t getParticleCount() const { return particles_.size(); }
    // Removes the node from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // --- Emission -----------------------------------------------------------------------------------
    // The most particles alive at once (cut to 0..ParticleFile::kMaxParticles).
    void setTotalParticles(int total);
    [[nodiscard]] int getTotalParticles() const { return settings_.totalParticles; }
    // Seconds of emission; kDurationInfinity for ever.
    void setDuration(float seconds) { settings_.duration = seconds; }
    [[nodiscard]] float getDuration() const { return settings_.duration; }
    // Particles a second.
    void setEmissionRate(float perSecond) { settings_.emissionRate = perSecond; }
    [[nodiscard]] float getEmissionRate() const { return settings_.emissionRate; }
    void setEmitterMode(Mode mode) { settings_.emitterMode = mode; }
    [[nodiscard]] Mode getEmitterMode() const { return settings_.emitterMode; }
    void setPositionType(PositionType type) { settings_.positionType = type; }
    [[nodiscard]] PositionType getPositionType() const { return settings_.positionType; }

    // --- Each particle ------------------------------------------------------------------------------
    void setLife(float seconds) { settings_.life = seconds; }
    [[nodiscard]] float getLife() const { return settings_.life; }
    void setLifeVar(float seconds) { settings_.lifeVar = seconds; }
    [[nodiscard]] float getLifeVar() const { return settings_.lifeVar; }
    // Degrees, 0 to the right, counter-clockwise (90 is up).
    void setAngle(float degrees) { settings_.angle = degrees; }
    [[nodiscard]] float getAngle() const { return settings_.angle; }
    void setAngleVar(float degrees) { settings_.angleVar = degrees; }
    [[nodiscard]] float getAngleVar() const { return settings_.angleVar; }
    // How far from the emitter a particle may start, per axis, either way.
    void setPosVar(const Vec2& variance) { settings_.posVar = variance; }
    [[nodiscard]] const Vec2& getPosVar() const { return settings_.posVar; }
    void setStartSize(float size) { settings_.startSize = size; }
    [[nodiscard]] float getStartSize() const { return settings_.startSize; }
    void setStartSizeVar(float size) { settings_.startSizeVar = size; }
    [[nodiscard]] float getStartSizeVar() const { return settings_.startSizeVar; }
    // kStartSizeEqualToEndSize keeps the start size.
    void setEndSize(float size) { settings_.endSize = size; }
    [[nodiscard]] float getEndSize() const { return settings_.endSize; }
    void setEndSizeVar(float size) { settings_.endSizeVar = size; }
    [[nodiscard]] float getEndSizeVar() const { return settings_.endSizeVar; }
    void setStartColor(const Color4F& colour) { settings_.startColor = colour; }
    [[nodiscard]] const Color4F& getStartColor() const { return settings_.startColor; }
    void setStartColorVar(const Color4F& colour) { settings_.startColorVar = colour; }
    [[nodiscard]] const Color4F& getStartColorVar() const { return settings_.startColorVar; }
    void setEndColor(const Color4F& colour) { settings_.endColor = colour; }
    [[nodiscard]] const Color4F& getEndColor() const { return settings_.endColor; }
    void setEndColorVar(const Color4F& colour) { settings_.endColorVar = colour; }
    [[nodiscard]] const Color4F& getEndColorVar() const { return settings_.endColorVar; }
    // Spins in degrees, clockwise.
    void setStartSpin(float degrees) { settings_.startSpin = degrees; }
    [[nodiscard]] float getStartSpin() const { return settings_.startSpin; }
    void setStartSpinVar(float degrees) { settings_.startSpinVar = degrees; }
    [[nodiscard]] float getStartSpinVar() const { return settings_.startSpinVar; }
    void setEndSpin(float degrees) { settings_.endSpin = degrees; }
    [[nodiscard]] float getEndSpin() const { return settings_.endSpin; }
    void setEndSpinVar(float degrees) { settings_.endSpinVar = degrees; }
    [[nodiscard]] float getEndSpinVar() const { return settings_.endSpinVar; }

    // --- Gravity mode (design units, seconds) -------------------------------------------------------
    void setGravity(const Vec2& unitsPerSecondSquared) { settings_.gravity = unitsPerSecondSquared; }
    [[nodiscard]] const Vec2& getGravity() const { return settings_.gravity; }
    void setSpeed(float unitsPerSecond) { settings_.speed = unitsPerSecond; }
    [[nodiscard]] float getSpeed() const { return settings_.speed; }
    void setSpeedVar(float unitsPerSecond) { settings_.speedVar = unitsPerSecond; }
    [[nodiscard]] float getSpeedVar() const { return settings_.speedVar; }
    void setRadialAccel(float accel) { settings_.radialAccel = accel; }
    [[nodiscard]] float getRadialAccel() const { return settings_.radialAccel; }
    void setRadialAccelVar(float accel) { settings_.radialAccelVar = accel; }
    [[nodiscard]] float getRadialAccelVar() const { return settings_.radialAccelVar; }
    void setTangentialAccel(float accel) { settings_.tangentialAccel = accel; }
    [[nodiscard]] float getTangentialAccel() const { return settings_.tangentialAccel; }
    void setTangentialAccelVar(float accel) { settings_.tangentialAccelVar = accel; }
    [[nodiscard]] float getTangentialAccelVar() const { return settings_.tangentialAccelVar; }

    // --- Radius mode --------------------------------------------------------------------------------
    void setStartRadius(float radius) { settings_.startRadius = radius; }
    [[nodiscard]] float getStartRadius() const { return settings_.startRadius; }
    void setStartRadiusVar(float radius) { settings_.startRadiusVar = radius; }
    [[nodiscard]] float getStartRadiusVar() const { return settings_.startRadiusVar; }
    // kStartRadiusEqualToEndRadius keeps the start radius.
    void setEndRadius(float radius) { settings_.endRadius = radius; }
    [[nodiscard]] float getEndRadius() const { return settings_.endRadius; }
    void setEndRadiusVar(float radius) { settings_.endRadiusVar = radius; }
    [[nodiscard]] float getEndRadiusVar() const { return settings_.endRadiusVar; }
    // Degrees a second, counter-clockwise.
    void setRotatePerSecond(float degrees) { settings_.rotatePerSecond = degrees; }
    [[nodiscard]] float getRotatePerSecond() const { return settings_.rotatePerSecond; }
    void setRotatePerSecondVar(float degrees) { settings_.rotatePerSecondVar = degrees; }
    [[nodiscard]] float getRotatePerSecondVar() const { return settings_.rotatePerSecondVar; }

    // --- Look ---------------------------------------------------------------------------------------
    // Additive (light adds up: sparkles, glows) or normal mixing.
    void setBlendAdditive(bool additive) {
        settings_.blend = additive ? BlendMode::Additive : BlendMode::Normal;
    }
    [[nodiscard]] bool isBlendAdditive() const { return settings_.blend == BlendMode::Additive; }
    [[nodiscard]] BlendMode getBlendMode() const { return settings_.blend; }
    // The picture every particle shows, stretched over its square; null draws nothing.
    void setTexture(Texture2D* texture) { texture_ = texture; }
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }

    [[nodiscard]] const ParticleSettings& getSettings() const { return settings_; }
    [[nodiscard]] const std::vector<Particle>& getParticles() const { return particles_; }

    // Starts the per-frame step (again, after a removal with cleanup).
    void onEnter() override;
    // Emits, moves and ages the particles, then ends the duration or removes a finished system.
    void update(float dt) override;

protected:
    ParticleSystem() = default;

    // An empty system: no particles until it is given a total and a rate.
    bool init() override { return true; }
    // Takes `settings`; the texture is looked up beside `sourceFile` ("" for the search paths).
    bool init(const ParticleSettings& settings, const std::string& sourceFile);
    // The settings of the particle file `file`; false (logged) when it is missing or broken.
    bool init(const std::string& file);
    // What turns a particle's origin + offset into a point of this node, for a node drawn with
    // `worldTransform`.
    [[nodiscard]] AffineTransform placeToNode(const AffineTransform& worldTransform) const;

private:
    void emit(float dt);
    void spawn(const Vec2& origin);
    void spawnMotion(Particle& particle, float life) const;
    void advance(float dt);
    void move(Particle& particle, float dt) const;
    void countDown(float dt);
    // The point particles emitted now keep still, in the space their position type lives in.
    [[nodiscard]] Vec2 emissionOrigin() const;
    void loadTexture(const std::string& sourceFile);
    void removeWhenFinished();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    RefPtr<Texture2D> texture_;
    double emitCounter_ = 0.0;
    double elapsed_ = 0.0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
