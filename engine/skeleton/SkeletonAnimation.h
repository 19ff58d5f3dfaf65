#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonTrack.h"

namespace engine {

class Texture2D;

// A skeletal animation on stage: a skeleton file posed by its animation on track 0 and drawn from its
// atlas's picture as one batch. Like any skeleton it is drawn around its root: the skeleton's origin sits
// at the node's position (the node has no content size of its own; getSkeletonBounds tells what it
// covers). Mistakes in use (an unknown skin or animation, another track) are logged and change nothing.
class SkeletonAnimation : public Node {
public:
    // The skeleton of `skeletonFile` drawn from the atlas `atlasFile`, `scale` times its file size (the
    // file utilities find both; the atlas's picture lies beside it). Null, with a log line, when either
    // file is missing or malformed; a missing picture is logged and gives a skeleton that draws nothing.
    [[nodiscard]] static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile,
                                                               const std::string& atlasFile,
                                                               float scale = 1.f);

    // Shows the attachments of skin `name` (the default skin's where it has none). False when unknown.
    bool setSkin(const std::string& name);
    [[nodiscard]] const std::string& getSkinName() const { return skeleton_->getSkinName(); }
    // Plays animation `name` on `trackIndex` from its start, posing the skeleton at once; only track 0
    // exists. False when the track or the animation is unknown (what was playing goes on).
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    // The animation on track 0, "" when none.
    [[nodiscard]] std::string getAnimationName() const;
    // True once a one-shot animation has played to its end.
    [[nodiscard]] bool isAnimationComplete() const { return track_.isComplete(); }

    // The set-up pose's bounds in the parent's space (after the node's own transform): for placement and
    // touch tests.
    [[nodiscard]] Rect getSkeletonBounds() const;
    // Where bone `name` lies in the node's own space (its origin and axes); nothing when unknown.
    [[nodiscard]] std::optional<AffineTransform> getBoneTransform(const std::string& name) const;
    // The atlas region slot `name` shows now, "" when it shows nothing or is unknown.
    [[nodiscard]] std::string getSlotRegion(const std::string& name) const;
    // The atlas picture, null when it failed to load.
    [[nodiscard]] const Texture2D* getTexture() const { return texture_.get(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    SkeletonAnimation() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    bool loadAtlas(const std::string& atlasFile);
    void pose();
    void appendAttachment(const SkeletonRegionAttachment& attachment, const Skeleton::SlotPose& slot,
                          const AffineTransform& boneToWorld);

    std::optional<Skeleton> skeleton_;
    SkeletonTrack track_;
    RefPtr<Texture2D> texture_;
    std::unordered_map<std::string, Rect> regions_;
    std::string file_;
    // Reused from frame to frame.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
