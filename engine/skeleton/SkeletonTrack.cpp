#include "engine/skeleton/SkeletonTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

constexpr int kBezierSteps = 24;

float cubic(float p1, float p2, float s) {
    const float inverse = 1.f - s;
    return 3.f * inverse * inverse * s * p1 + 3.f * inverse * s * s * p2 + s * s * s;
}

// Progress along a key's curve at `t` (0..1 of the way to the next key). The Bezier runs from (0, 0)
// to (1, 1); with its x handles inside 0..1 its x only grows, so halving finds the point at time t.
float eased(const SkeletonCurve& curve, float t) {
    switch (curve.kind) {
        case SkeletonCurve::Kind::Stepped:
            return 0.f;
        case SkeletonCurve::Kind::Linear:
            return t;
        case SkeletonCurve::Kind::Bezier:
            break;
    }
    float low = 0.f;
    float high = 1.f;
    for (int i = 0; i < kBezierSteps; ++i) {
        const float middle = (low + high) / 2.f;
        (cubic(curve.x1, curve.x2, middle) < t ? low : high) = middle;
    }
    return cubic(curve.y1, curve.y2, (low + high) / 2.f);
}

float mix(float from, float to, float amount) {
    return from + (to - from) * amount;
}
Vec2 mix(const Vec2& from, const Vec2& to, float amount) {
    return {mix(from.x, to.x, amount), mix(from.y, to.y, amount)};
}
Color4B mix(const Color4B& from, const Color4B& to, float amount) {
    const auto channel = [amount](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(std::clamp(mix(a, b, amount), 0.f, 255.f)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// The value of `keys` at `time`: the first key's before it, the last key's after it, and in between the
// mix of the two keys around it along the earlier key's curve.
template <class Value>
Value sample(const std::vector<SkeletonKey<Value>>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const SkeletonKey<Value>& key) { return t < key.time; });
    if (next == keys.end())
        return keys.back().value;
    const SkeletonKey<Value>& key = *(next - 1);
    const float span = next->time - key.time;
    const float amount = span > 0.f ? eased(key.curve, (time - key.time) / span) : 1.f;
    return mix(key.value, next->value, amount);
}

// Attachment names switch at their key; they never mix.
std::string sampleName(const std::vector<SkeletonKey<std::string>>& keys, float time) {
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const SkeletonKey<std::string>& key) { return t < key.time; });
    return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

}  // namespace

void SkeletonTrack::set(const SkeletonAnimationData* animation, bool loop) {
    animation_ = animation;
    loop_ = loop;
    time_ = 0.f;
}

bool SkeletonTrack::isComplete() const {
    return animation_ && !loop_ && time_ >= animation_->duration;
}

void SkeletonTrack::advance(float dt) {
    if (!animation_ || dt <= 0.f)
        return;
    time_ += dt;
    // Keep the clock small while looping, so float time never loses the frame step.
    if (loop_ && animation_->duration > 0.f)
        time_ = std::fmod(time_, animation_->duration);
}

float SkeletonTrack::animationTime() const {
    return std::min(time_, animation_->duration);
}

void SkeletonTrack::apply(Skeleton& skeleton) const {
    if (!animation_)
        return;
    const float time = animationTime();
    const SkeletonData& data = skeleton.getData();
    for (const SkeletonBoneTimeline& timeline : animation_->bones) {
        Skeleton::BonePose& pose = skeleton.getBones()[static_cast<std::size_t>(timeline.bone)];
        const SkeletonBone& setup = data.bones[static_cast<std::size_t>(timeline.bone)];
        if (!timeline.rotate.empty())
            pose.rotation = setup.rotation + sample(timeline.rotate, time);
        if (!timeline.translate.empty())
            pose.position = setup.position + sample(timeline.translate, time);
        if (!timeline.scale.empty()) {
            const Vec2 factor = sample(timeline.scale, time);
            pose.scale = Vec2(setup.scale.x * factor.x, setup.scale.y * factor.y);
        }
    }
    for (const SkeletonSlotTimeline& timeline : animation_->slots) {
        Skeleton::SlotPose& pose = skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)];
        if (!timeline.attachment.empty())
            pose.attachment = sampleName(timeline.attachment, time);
        if (!timeline.color.empty())
            pose.color = sample(timeline.color, time);
    }
}

}  // namespace engine
