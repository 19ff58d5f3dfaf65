/*
 * Holds the current pose of a skeleton beside its unchanging data, and turns local bone values
 * into transforms in skeleton space. The pose vectors run parallel to the bones and slots of the
 * data, so one index serves both. A frame resets to the set-up pose, lets an animation overwrite
 * local values, then recomputes the world transforms, which are stale until that last step. Skins
 * play no part in posing: they are consulted only when a slot's attachment is looked up.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

namespace engine {
namespace {

constexpr const char* kDefaultSkin = "default";

// Scans in order, so the first of several items with the same name wins.
template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Translate, then rotate (counter-clockwise, y up), then scale: the order a bone's values apply in.
AffineTransform localTransform(const Vec2& position, float rotation, const Vec2& scale) {
    const float radians = degreesToRadians(rotation);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The first pair is where the x axis lands, the second the y axis. Rotation 90 with scale (2,
    // 1) gives about (0, 2) and (-1, 0).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace

Skeleton::Skeleton(SkeletonData data) : data_(std::move(data)) {
    // The pose vectors must have their sizes before setToSetupPose, which loops over them rather
    // than over the data.
    bones_.resize(data_.bones.size());
    slots_.resize(data_.slots.size());
    // Stays -1 when the data has no such skin; findInSkin then finds nothing.
    defaultSkin_ = indexByName(data_.skins, kDefaultSkin);
    skin_ = defaultSkin_;
    setToSetupPose();
    updateWorldTransforms();
}

// Works on its own copy of the data. Bone scales stay as they are, since scaling them as well as
// the lengths would enlarge the picture twice. At scale 2 a bone at (3, 4) moves to (6, 8) and a
// 10 by 20 attachment becomes 20 by 40.
SkeletonData Skeleton::scaled(SkeletonData data, float scale) {
    data.bounds = Rect(data.bounds.origin * scale, data.bounds.size * scale);
    for (SkeletonBone& bone : data.bones)
        bone.position = bone.position * scale;
    for (SkeletonSkin& skin : data.skins) {
        for (SkeletonRegionAttachment& attachment : skin.attachments) {
            attachment.position = attachment.position * scale;
            attachment.size = attachment.size * scale;
        }
    }
    for (SkeletonAnimationData& animation : data.animations)
        for (SkeletonBoneTimeline& timeline : animation.bones)
            for (SkeletonKey<Vec2>& key : timeline.translate)
                key.value = key.value * scale;
    return data;
}

void Skeleton::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonBone& bone = data_.bones[i];
        bones_[i].position = bone.position;
        bones_[i].rotation = bone.rotation;
        bones_[i].scale = bone.scale;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_.slots[i].attachment;
        slots_[i].color = data_.slots[i].color;
    }
}

void Skeleton::updateWorldTransforms() {
    // Parents come before their children in the data, so one pass poses the whole tree.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        BonePose& pose = bones_[i];
        const AffineTransform local = localTransform(pose.position, pose.rotation, pose.scale);
        const int parent = data_.bones[i].parent;
        // A negative parent marks a root. Otherwise the local transform applies first, then the
        // parent's: a child at (5, 0) under a parent at (10, 0) turned by 90 degrees ends up at
        // (10, 5).
        pose.world = parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world.after(local);
    }
}

bool Skeleton::setSkin(const std::string& name) {
    const int skin = indexByName(data_.skins, name);
    if (skin < 0)
        return false;
    // Needs no new pose, because getAttachment looks the skin up at each call.
    skin_ = skin;
    return true;
}

const std::string& Skeleton::getSkinName() const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return skin_ < 0 ? none : data_.skins[static_cast<std::size_t>(skin_)].name;
}

const SkeletonRegionAttachment* Skeleton::findInSkin(int skin, int slot, const std::string& name) const {
    if (skin < 0)
        return nullptr;
    for (const SkeletonRegionAttachment& attachment : data_.skins[static_cast<std::size_t>(skin)].attachments)
        if (attachment.slot == slot && attachment.name == name)
            return &attachment;
    return nullptr;
}

const SkeletonRegionAttachment* Skeleton::getAttachment(int slot) const {
    // Accepts the -1 of findSlot, so callers can pass its result straight in.
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size())
        return nullptr;
    const std::string& name = slots_[static_cast<std::size_t>(slot)].attachment;
    if (name.empty())
        return nullptr;
    const SkeletonRegionAttachment* found = findInSkin(skin_, slot, name);
    // The fallback works per attachment: a skin may replace just some of them and leave the rest
    // to the default skin.
    return found ? found : findInSkin(defaultSkin_, slot, name);
}

int Skeleton::findBone(const std::string& name) const {
    return indexByName(data_.bones, name);
}

int Skeleton::findSlot(const std::string& name) const {
    return indexByName(data_.slots, name);
}

const SkeletonAnimationData* Skeleton::findAnimation(const std::string& name) const {
    const int index = indexByName(data_.animations, name);
    // Points into data_, so it is valid only as long as this skeleton's data stays in place.
    return index < 0 ? nullptr : &data_.animations[static_cast<std::size_t>(index)];
}

}  // namespace engine
