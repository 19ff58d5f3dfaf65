#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// The plain data of a skeleton file (see docs/formats.md): what the generator builds and the skeletal
// runtime plays. Bones, slots and attachments refer to each other by index into these lists; angles are
// degrees counter-clockwise, lengths skeleton units (design units at scale 1).

// How a key's value travels to the next key's value.
struct SkeletonCurve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    // Bezier handles of the progress curve from (0, 0) to (1, 1); x is time and stays within 0..1.
    float x1 = 0.f, y1 = 0.f, x2 = 1.f, y2 = 1.f;
    bool operator==(const SkeletonCurve&) const = default;
};

struct SkeletonBone {
    std::string name;
    // An earlier bone's index, so a parent is always posed before its children; -1 for a root.
    int parent = -1;
    Vec2 position;
    float rotation = 0.f;
    Vec2 scale{1.f, 1.f};
    bool operator==(const SkeletonBone&) const = default;
};

// A place in the draw order, on a bone, showing one attachment (or none) in a colour.
struct SkeletonSlot {
    std::string name;
    int bone = 0;
    // The attachment shown in the set-up pose; "" shows nothing.
    std::string attachment;
    Color4B color;
    bool operator==(const SkeletonSlot&) const = default;
};

// A rectangle of the atlas drawn centred on `position` in its slot's bone space.
struct SkeletonRegionAttachment {
    int slot = 0;
    std::string name;
    std::string region;
    Vec2 position;
    float rotation = 0.f;
    Vec2 scale{1.f, 1.f};
    Size size;
    bool operator==(const SkeletonRegionAttachment&) const = default;
};

// Named attachments by slot: a skin swaps what named slots show (a sign's title per language).
struct SkeletonSkin {
    std::string name;
    std::vector<SkeletonRegionAttachment> attachments;
    bool operator==(const SkeletonSkin&) const = default;
};

template <class Value>
struct SkeletonKey {
    float time = 0.f;
    Value value{};
    SkeletonCurve curve;
    bool operator==(const SkeletonKey&) const = default;
};

// Keys relative to the set-up pose: rotation and translation add to it, scale multiplies it.
struct SkeletonBoneTimeline {
    int bone = 0;
    std::vector<SkeletonKey<float>> rotate;
    std::vector<SkeletonKey<Vec2>> translate;
    std::vector<SkeletonKey<Vec2>> scale;
    bool operator==(const SkeletonBoneTimeline&) const = default;
};

// Attachment keys switch at their time (curves do not apply); colour keys replace the slot's colour.
struct SkeletonSlotTimeline {
    int slot = 0;
    std::vector<SkeletonKey<std::string>> attachment;
    std::vector<SkeletonKey<Color4B>> color;
    bool operator==(const SkeletonSlotTimeline&) const = default;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.f;
    std::vector<SkeletonBoneTimeline> bones;
    std::vector<SkeletonSlotTimeline> slots;
    bool operator==(const SkeletonAnimationData&) const = default;
};

struct SkeletonData {
    // The set-up pose's extent in skeleton space: the node's content rectangle.
    Rect bounds;
    std::vector<SkeletonBone> bones;
    // In draw order, first drawn first.
    std::vector<SkeletonSlot> slots;
    // "default" holds what every skin falls back to.
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonAnimationData> animations;
    bool operator==(const SkeletonData&) const = default;
};

// One page of a skeleton atlas: regions of one picture, in pixels from its top-left corner.
struct SkeletonAtlasRegion {
    std::string name;
    Rect rect;
    bool operator==(const SkeletonAtlasRegion&) const = default;
};

struct SkeletonAtlasData {
    // A plain file name, found beside the atlas file.
    std::string image;
    std::vector<SkeletonAtlasRegion> regions;
    bool operator==(const SkeletonAtlasData&) const = default;
};

}  // namespace engine
