#pragma once

#include "engine/formats/SkeletonData.h"

namespace engine {

class Skeleton;

// One animation playing on a skeleton: its clock, looping or once. A one-shot animation holds its last
// pose when it ends. The animation data must outlive the track (it lives in the skeleton's data).
class SkeletonTrack {
public:
    // Plays `animation` from its start; null stops playing.
    void set(const SkeletonAnimationData* animation, bool loop);
    [[nodiscard]] const SkeletonAnimationData* getAnimation() const { return animation_; }
    [[nodiscard]] bool isLooping() const { return loop_; }
    // Seconds since the animation started.
    [[nodiscard]] float getTime() const { return time_; }
    // True once a one-shot animation has reached its end (never while looping).
    [[nodiscard]] bool isComplete() const;

    void advance(float dt);
    // Writes the animation's values at the current time over the skeleton's set-up pose values.
    void apply(Skeleton& skeleton) const;

private:
    [[nodiscard]] float animationTime() const;

    const SkeletonAnimationData* animation_ = nullptr;
    bool loop_ = false;
    float time_ = 0.f;
};

}  // namespace engine
