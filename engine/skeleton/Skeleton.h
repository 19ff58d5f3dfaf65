#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/formats/SkeletonData.h"

namespace engine {

// The pose of one skeleton: each bone's local values and world transform (in skeleton space), what each
// slot shows and in which colour, and the skin in force. Animations write the local values; the world
// transforms follow on updateWorldTransforms.
class Skeleton {
public:
    struct BonePose {
        Vec2 position;
        float rotation = 0.f;
        Vec2 scale{1.f, 1.f};
        AffineTransform world;
    };
    struct SlotPose {
        std::string attachment;
        Color4B color;
    };

    // Starts in the set-up pose with the "default" skin (when the data has one).
    explicit Skeleton(SkeletonData data);

    // The same skeleton `scale` times larger: every length, position and bound (not angles or scales).
    [[nodiscard]] static SkeletonData scaled(SkeletonData data, float scale);

    [[nodiscard]] const SkeletonData& getData() const { return data_; }
    // Bones and slots back to the set-up pose; the skin stays.
    void setToSetupPose();
    void updateWorldTransforms();
    // False (nothing changes) when the data has no skin of that name.
    bool setSkin(const std::string& name);
    // "" before any skin is in force.
    [[nodiscard]] const std::string& getSkinName() const;

    [[nodiscard]] std::vector<BonePose>& getBones() { return bones_; }
    [[nodiscard]] const std::vector<BonePose>& getBones() const { return bones_; }
    [[nodiscard]] std::vector<SlotPose>& getSlots() { return slots_; }
    [[nodiscard]] const std::vector<SlotPose>& getSlots() const { return slots_; }

    // What `slot` shows now: its attachment in the skin in force, else in the default skin; null for none.
    [[nodiscard]] const SkeletonRegionAttachment* getAttachment(int slot) const;
    // Indices by name, -1 when there is none.
    [[nodiscard]] int findBone(const std::string& name) const;
    [[nodiscard]] int findSlot(const std::string& name) const;
    // Null when there is none.
    [[nodiscard]] const SkeletonAnimationData* findAnimation(const std::string& name) const;

private:
    [[nodiscard]] const SkeletonRegionAttachment* findInSkin(int skin, int slot,
                                                             const std::string& name) const;

    SkeletonData data_;
    std::vector<BonePose> bones_;
    std::vector<SlotPose> slots_;
    int skin_ = -1;
    int defaultSkin_ = -1;
};

}  // namespace engine
