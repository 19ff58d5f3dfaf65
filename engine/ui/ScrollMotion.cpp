#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Past an end the content moves this much per unit the finger moves.
constexpr float kRubberBand = 0.5f;
// The finger's speed at release is measured over its last moves within this time.
constexpr float kSpeedWindow = 0.1f;
// A finger that stayed still this long before letting go lets go without a flick.
constexpr float kStillFinger = 0.06f;
// Slower releases are no flick; faster ones are capped.
constexpr float kMinFlingSpeed = 150.f;
constexpr float kMaxFlingSpeed = 5000.f;
// A coasting content loses speed with this time constant (it travels speed × kCoastTime in all).
constexpr float kCoastTime = 0.35f;
constexpr float kStopSpeed = 15.f;
// The spring that brings the content back to an end: critically damped, so it never wobbles.
constexpr float kSpringRate = 16.f;
constexpr float kSettleDistance = 0.5f;
constexpr float kSettleSpeed = 8.f;

}  // namespace

void ScrollMotion::setBounds(float lowest, float highest) {
    highest_ = highest;
    lowest_ = std::min(lowest, highest);
    if (mode_ == Mode::Held)
        return;
    if (mode_ == Mode::Gliding)
        glideTo_ = clamp(glideTo_);
    else if (position_ != clamp(position_))
        rest(clamp(position_));
}

float ScrollMotion::clamp(float position) const {
    return std::clamp(position, lowest_, highest_);
}

void ScrollMotion::jumpTo(float position) {
    rest(clamp(position));
}

void ScrollMotion::rest(float position) {
    mode_ = Mode::Resting;
    position_ = position;
    velocity_ = 0.f;
    samples_.clear();
}

void ScrollMotion::grab(float time) {
    mode_ = Mode::Held;
    velocity_ = 0.f;
    // Caught past an end: the finger takes over the stretched band where it stands.
    const float inside = clamp(position_);
    fingerPosition_ = inside + (position_ - inside) / kRubberBand;
    samples_.assign(1, Sample{time, position_});
}

void ScrollMotion::dragBy(float delta, float time) {
    if (mode_ != Mode::Held)
        grab(time);
    fingerPosition_ += delta;
    const float inside = clamp(fingerPosition_);
    position_ = bounce_ ? inside + (fingerPosition_ - inside) * kRubberBand : inside;
    if (!bounce_)
        fingerPosition_ = inside;
    samples_.push_back(Sample{time, position_});
    while (samples_.size() > 2 && samples_.front().time < time - kSpeedWindow)
        samples_.pop_front();
}

float ScrollMotion::releaseSpeed(float time) const {
    if (samples_.size() < 2 || samples_.back().time < time - kStillFinger)
        return 0.f;
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    const float span = last.time - first.time;
    return span > 0.f ? (last.position - first.position) / span : 0.f;
}

void ScrollMotion::release(float time) {
    if (mode_ != Mode::Held)
        return;
    const float speed = std::clamp(releaseSpeed(time), -kMaxFlingSpeed, kMaxFlingSpeed);
    samples_.clear();
    if (position_ != clamp(position_)) {
        mode_ = Mode::Returning;
        velocity_ = speed;
    } else if (std::abs(speed) >= kMinFlingSpeed) {
        mode_ = Mode::Coasting;
        velocity_ = speed;
    } else {
        rest(position_);
    }
}

void ScrollMotion::scrollTo(float target, float duration) {
    if (duration <= 0.f) {
        jumpTo(target);
        return;
    }
    mode_ = Mode::Gliding;
    glideFrom_ = position_;
    glideTo_ = clamp(target);
    glideDuration_ = duration;
    glideElapsed_ = 0.f;
}

void ScrollMotion::step(float dt) {
    if (dt <= 0.f)
        return;
    switch (mode_) {
        case Mode::Coasting:
            coast(dt);
            break;
        case Mode::Returning:
            springBack(dt);
            break;
        case Mode::Gliding:
            glide(dt);
            break;
        case Mode::Resting:
        case Mode::Held:
            break;
    }
}

void ScrollMotion::coast(float dt) {
    const float decay = std::exp(-dt / kCoastTime);
    position_ += velocity_ * kCoastTime * (1.f - decay);
    velocity_ *= decay;
    const float inside = clamp(position_);
    if (position_ != inside) {
        if (bounce_)
            mode_ = Mode::Returning;
        else
            rest(inside);
        return;
    }
    if (std::abs(velocity_) < kStopSpeed)
        rest(position_);
}

void ScrollMotion::springBack(float dt) {
    // The exact step of a critically damped spring towards the nearer end, whatever dt is.
    const float end = clamp(position_);
    const float away = position_ - end;
    if (away == 0.f && std::abs(velocity_) >= kMinFlingSpeed) {
        // Flung back in from past the end: it coasts on inside like any flick.
        mode_ = Mode::Coasting;
        coast(dt);
        return;
    }
    const float decay = std::exp(-kSpringRate * dt);
    const float lift = velocity_ + kSpringRate * away;
    position_ = end + (away + lift * dt) * decay;
    velocity_ = (velocity_ - kSpringRate * lift * dt) * decay;
    if (std::abs(position_ - end) < kSettleDistance && std::abs(velocity_) < kSettleSpeed)
        rest(end);
}

void ScrollMotion::glide(float dt) {
    glideElapsed_ = std::min(glideElapsed_ + dt, glideDuration_);
    const float t = glideElapsed_ / glideDuration_;
    const float left = 1.f - t;
    position_ = glideFrom_ + (glideTo_ - glideFrom_) * (1.f - left * left * left);
    velocity_ = (glideTo_ - glideFrom_) * 3.f * left * left / glideDuration_;
    if (glideElapsed_ >= glideDuration_)
        rest(glideTo_);
}

}  // namespace engine
