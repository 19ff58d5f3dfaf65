#pragma once

namespace engine::tween {

// Easing curves on normalised time: each maps 0 to (about) 0 and 1 to 1; ActionEase pins the ends
// exactly. Nested eases may pass t outside [0, 1]; every curve stays finite there.

// t^rate: starts slow.
[[nodiscard]] float easeIn(float t, float rate);
// t^(1/rate): ends slow.
[[nodiscard]] float easeOut(float t, float rate);
// easeIn over the first half, its mirror over the second.
[[nodiscard]] float easeInOut(float t, float rate);

// A spring winding up before it leaves: dips below 0 near the start.
[[nodiscard]] float elasticIn(float t, float period);
// A spring released at the start: overshoots 1, then settles.
[[nodiscard]] float elasticOut(float t, float period);
// elasticIn over the first half, elasticOut over the second.
[[nodiscard]] float elasticInOut(float t, float period);

// Pulls back below 0 before going (the classic overshoot 1.70158).
[[nodiscard]] float backIn(float t);
// Overshoots 1 and comes back.
[[nodiscard]] float backOut(float t);

// Falls onto 1 and bounces three times, each lower.
[[nodiscard]] float bounceOut(float t);
// The mirror of bounceOut: bounces up from 0.
[[nodiscard]] float bounceIn(float t);

// Half a cosine wave: slow at both ends.
[[nodiscard]] float sineInOut(float t);
// 2^(10 (t − 1)): very slow start, fast end.
[[nodiscard]] float exponentialIn(float t);
// 1 − 2^(−10 t): fast start, very slow end.
[[nodiscard]] float exponentialOut(float t);
// Quadratic in the first half, mirrored in the second.
[[nodiscard]] float quadraticInOut(float t);

}  // namespace engine::tween
