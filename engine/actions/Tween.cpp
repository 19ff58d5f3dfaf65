/*
 * Computes easing curves as pure functions of time, with no shared state. Several of the out and
 * in-out forms mirror or rescale the matching in form.
 */
#include "engine/actions/Tween.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// A power that keeps the sign, so an overshooting outer ease cannot feed a negative base to powf.
float signedPow(float base, float exponent) {
    // A plain pow of -0.1 with exponent 1.5 would be NaN; this gives about -0.032.
    return std::copysign(std::pow(std::fabs(base), exponent), base);
}

}  // namespace

float easeIn(float t, float rate) {
    return signedPow(t, rate);
}

float easeOut(float t, float rate) {
    // With rate 2, t = 0.25 gives 0.5. The rate is a divisor, so it must not be 0.
    return signedPow(t, 1.f / rate);
}

float easeInOut(float t, float rate) {
    const float doubled = t * 2.f;
    if (doubled < 1.f)
        return 0.5f * signedPow(doubled, rate);
    // With rate 2, t = 0.75 gives 1 - 0.5 × 0.25 = 0.875, the mirror of 0.125 at t = 0.25.
    return 1.f - 0.5f * signedPow(2.f - doubled, rate);
}

float elasticIn(float t, float period) {
    const float shifted = t - 1.f;
    // The quarter-period shift makes the sine -1 at t = 1, so the curve ends on 1; at t = 0 at
    // most 2^-10 is left over.
    return -std::pow(2.f, 10.f * shifted) * std::sin((shifted - period / 4.f) * kTwoPi / period);
}

float elasticOut(float t, float period) {
    return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * kTwoPi / period) + 1.f;
}

float elasticInOut(float t, float period) {
    const float shifted = t * 2.f - 1.f;
    const float wave = std::sin((shifted - period / 4.f) * kTwoPi / period);
    if (shifted < 0.f)
        return -0.5f * std::pow(2.f, 10.f * shifted) * wave;
    return 0.5f * std::pow(2.f, -10.f * shifted) * wave + 1.f;
}

float backIn(float t) {
    // Below 0 until t reaches 1.70158 / 2.70158, about 0.63.
    return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}

float backOut(float t) {
    const float shifted = t - 1.f;
    return shifted * shifted * ((kBackOvershoot + 1.f) * shifted + kBackOvershoot) + 1.f;
}

float bounceOut(float t) {
    // Four parabolas of falling height, all of the same curvature.
    constexpr float kCurvature = 7.5625f;
    // The curvature is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75.
    constexpr float kSpan = 2.75f;
    if (t < 1.f / kSpan)
        return kCurvature * t * t;
    if (t < 2.f / kSpan) {
        // Centred between the joints at 1 / 2.75 and 2 / 2.75, where the square term is 0.25 and
        // the pieces meet at 1.
        const float u = t - 1.5f / kSpan;
        return kCurvature * u * u + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        const float u = t - 2.25f / kSpan;
        return kCurvature * u * u + 0.9375f;
    }
    const float u = t - 2.625f / kSpan;
    return kCurvature * u * u + 0.984375f;
}

float bounceIn(float t) {
    return 1.f - bounceOut(1.f - t);
}

float sineInOut(float t) {
    return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.f);
}

float exponentialIn(float t) {
    // Starts at 2^-10, about 0.001, rather than exactly 0.
    return std::pow(2.f, 10.f * (t - 1.f));
}

float exponentialOut(float t) {
    return 1.f - std::pow(2.f, -10.f * t);
}

float quadraticInOut(float t) {
    const float doubled = t * 2.f;
    if (doubled < 1.f)
        return 0.5f * doubled * doubled;
    const float u = doubled - 2.f;
    return 1.f - 0.5f * u * u;
}

}  // namespace engine::tween
