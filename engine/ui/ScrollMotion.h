#pragma once

#include <deque>

namespace engine {

// How a scrolled content moves along one axis, the way a phone's lists do: it follows the finger, coasts
// on after a flick and slows down, and (with bounce on) gives way past either end like a rubber band and
// springs back. Positions are the content's offset; time is in seconds of the caller's clock.
class ScrollMotion {
public:
    // The offsets the content may rest at; a lower bound above the upper one becomes the upper one.
    void setBounds(float lowest, float highest);
    [[nodiscard]] float getLowest() const { return lowest_; }
    [[nodiscard]] float getHighest() const { return highest_; }
    // Without bounce the content never leaves its bounds: it stops dead at either end.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    [[nodiscard]] bool isBounceEnabled() const { return bounce_; }

    [[nodiscard]] float getPosition() const { return position_; }
    [[nodiscard]] float getVelocity() const { return velocity_; }
    // Stops every motion and puts the content at `position`, inside the bounds.
    void jumpTo(float position);

    // A finger takes hold at `time`: the content stops where it is.
    void grab(float time);
    // The finger moved by `delta` at `time`; past an end the content follows at half the pace.
    void dragBy(float delta, float time);
    // The finger lets go at `time`: the content coasts on at the finger's recent speed, or springs back
    // when it was pulled past an end.
    void release(float time);
    // Glides to `target` (kept inside the bounds) in `duration` seconds, fast at first and gently at the
    // end; at once when duration is 0 or less.
    void scrollTo(float target, float duration);

    // Lets `dt` seconds of motion pass.
    void step(float dt);
    // Whether anything still moves the content on its own (coasting, springing back or gliding).
    [[nodiscard]] bool isMoving() const { return mode_ != Mode::Resting && mode_ != Mode::Held; }
    [[nodiscard]] bool isHeld() const { return mode_ == Mode::Held; }

private:
    enum class Mode { Resting, Held, Coasting, Returning, Gliding };
    struct Sample {
        float time;
        float position;
    };

    [[nodiscard]] float clamp(float position) const;
    [[nodiscard]] float releaseSpeed(float time) const;
    void coast(float dt);
    void springBack(float dt);
    void glide(float dt);
    void rest(float position);

    float lowest_ = 0.f;
    float highest_ = 0.f;
    bool bounce_ = true;
    Mode mode_ = Mode::Resting;
    float position_ = 0.f;
    float velocity_ = 0.f;
    // While held: where the finger would have put the content without the rubber band.
    float fingerPosition_ = 0.f;
    std::deque<Sample> samples_;
    float glideFrom_ = 0.f;
    float glideTo_ = 0.f;
    float glideDuration_ = 0.f;
    float glideElapsed_ = 0.f;
};

}  // namespace engine
