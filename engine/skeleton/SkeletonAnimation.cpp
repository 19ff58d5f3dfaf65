/*
 * Loads a skeleton and its atlas, plays one animation on the skeleton and draws the result as
 * textured triangles. init must succeed before anything else is called, because the other methods
 * use skeleton_ without checking it. From then on update advances the track and rebuilds the pose,
 * while draw only reads that pose and turns each visible slot into a quad. Atlas regions are
 * matched to attachments by name at draw time, so a skin change shows without further work.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/formats/SkeletonAtlasFile.h"
#include "engine/formats/SkeletonFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

constexpr int kTrack = 0;

// Keeps the slash, so a file name can be appended directly: "ui/hero.atlas" gives "ui/", and
// "hero.atlas" gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Multiplies two channels as fractions of 255, rounded to nearest: 10 and 20 give 327 / 255 = 1,
// where plain division would give 0. The product is computed as int, so it does not overflow, and
// 255 leaves the other value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
    return createAutoreleased<SkeletonAnimation>(skeletonFile, atlasFile, scale);
}

bool SkeletonAnimation::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init())
        return false;
    // Set before the atlas is loaded, since loadAtlas names this file in its log line.
    file_ = skeletonFile;
    std::string error;
    const std::optional<SkeletonData> data =
        SkeletonFile::decode(FileUtils::getInstance()->getStringFromFile(skeletonFile), &error);
    if (!data) {
        log("skeleton: %s refused: %s", skeletonFile.c_str(), error.c_str());
        return false;
    }
    if (!loadAtlas(atlasFile))
        return false;
    // Zero, negative, infinite and NaN scales are replaced by 1 instead of failing the load.
    if (!(std::isfinite(scale) && scale > 0.f)) {
        log("skeleton: %s at scale %g drawn at scale 1", skeletonFile.c_str(), static_cast<double>(scale));
        scale = 1.f;
    }
    // The scale is built into the data once, so posing, bounds and drawing need no factor of their
    // own.
    skeleton_.emplace(Skeleton::scaled(*data, scale));
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::loadAtlas(const std::string& atlasFile) {
    std::string error;
    const std::optional<SkeletonAtlasData> atlas =
        SkeletonAtlasFile::decode(FileUtils::getInstance()->getStringFromFile(atlasFile), &error);
    if (!atlas) {
        log("skeleton: atlas %s refused: %s", atlasFile.c_str(), error.c_str());
        return false;
    }
    for (const SkeletonAtlasRegion& region : atlas->regions)
        regions_.emplace(region.name, region.rect);
    // The atlas names its picture relative to its own folder.
    texture_ = TextureCache::getInstance()->addImage(folderOf(atlasFile) + atlas->image);
    if (!texture_)
        log("skeleton: the picture of atlas %s is missing; %s draws nothing", atlasFile.c_str(),
            file_.c_str());
    // A missing picture still counts as success: the skeleton can be posed and queried, and draw
    // returns early.
    return true;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skeleton_->setSkin(name)) {
        log("skeleton: %s has no skin \"%s\"; it keeps \"%s\"", file_.c_str(), name.c_str(),
            skeleton_->getSkinName().c_str());
        return false;
    }
    return true;
}

bool SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* animation = skeleton_->findAnimation(name);
    // Both checks come before the track is touched, so a refused call leaves the current animation
    // running.
    if (trackIndex != kTrack || !animation) {
        log("skeleton: %s has no animation \"%s\" on track %d", file_.c_str(), name.c_str(), trackIndex);
        return false;
    }
    // The animation lives inside the skeleton's own data, so skeleton_ must not be replaced while
    // the track refers to it.
    track_.set(animation, loop);
    // Posed here and not at the next update, so that bone and slot queries right after this call
    // already match the new animation.
    pose();
    return true;
}

std::string SkeletonAnimation::getAnimationName() const {
    return track_.getAnimation() ? track_.getAnimation()->name : std::string();
}

std::optional<AffineTransform> SkeletonAnimation::getBoneTransform(const std::string& name) const {
    const int bone = skeleton_->findBone(name);
    if (bone < 0)
        return std::nullopt;
    return skeleton_->getBones()[static_cast<std::size_t>(bone)].world;
}

std::string SkeletonAnimation::getSlotRegion(const std::string& name) const {
    // An unknown slot becomes -1, for which getAttachment returns null.
    const SkeletonRegionAttachment* attachment = skeleton_->getAttachment(skeleton_->findSlot(name));
    return attachment ? attachment->region : std::string();
}

void SkeletonAnimation::update(float dt) {
    if (!track_.getAnimation())
        return;
    track_.advance(dt);
    pose();
}

// The order matters. Starting from the set-up pose makes values the animation does not set fall
// back to it, instead of keeping what an earlier animation left; the world transforms come last
// because they are derived from the local values.
void SkeletonAnimation::pose() {
    skeleton_->setToSetupPose();
    track_.apply(*skeleton_);
    skeleton_->updateWorldTransforms();
}

Rect SkeletonAnimation::getSkeletonBounds() const {
    const Rect& bounds = skeleton_->getData().bounds;
    const AffineTransform toParent = getNodeToParentTransform();
    // All four corners are needed, because the node may be rotated and any of them can then be the
    // outermost. Bounds of 10 by 20 under a quarter turn come out as 20 by 10.
    const Vec2 corners[] = {toParent.apply(bounds.origin),
                            toParent.apply(Vec2(bounds.getMaxX(), bounds.getMinY())),
                            toParent.apply(Vec2(bounds.getMaxX(), bounds.getMaxY())),
                            toParent.apply(Vec2(bounds.getMinX(), bounds.getMaxY()))};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

void SkeletonAnimation::appendAttachment(const SkeletonRegionAttachment& attachment,
                                         const Skeleton::SlotPose& slot, const AffineTransform& boneToWorld) {
    // An attachment whose region the atlas lacks is left out without a log line, and the other
    // slots are still drawn.
    const auto region = regions_.find(attachment.region);
    if (region == regions_.end())
        return;
    const float radians = degreesToRadians(attachment.rotation);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Same layout as a bone's local transform; it places the attachment relative to its bone.
    const AffineTransform placed{cosine * attachment.scale.x, sine * attachment.scale.x,
                                 -sine * attachment.scale.y,  cosine * attachment.scale.y,
                                 attachment.position.x,       attachment.position.y};
    const AffineTransform toWorld = boneToWorld.after(placed);
    // The slot's colour is tinted by the node's, and its alpha by the node's opacity: 128 with 128
    // gives 64.
    const Color4B color{multiply(slot.color.r, displayedColor_.r), multiply(slot.color.g, displayedColor_.g),
                        multiply(slot.color.b, displayedColor_.b), multiply(slot.color.a, displayedOpacity_)};
    // Texture coordinates are fractions of the picture: a region from 64 to 128 in a picture 256
    // wide runs from 0.25 to 0.5. Both sizes must be above zero, which draw checks first.
    const Size textureSize = texture_->getContentSize();
    const Rect& rect = region->second;
    const float left = rect.getMinX() / textureSize.width;
    const float right = rect.getMaxX() / textureSize.width;
    // Region rectangles count y downwards from the top of the picture while the quad's y points
    // up, so the lower corners take the larger coordinate.
    const float top = rect.getMinY() / textureSize.height;
    const float bottom = rect.getMaxY() / textureSize.height;
    // The quad is centred on the attachment's position and takes the attachment's size; the region
    // is stretched to fit.
    const float halfWidth = attachment.size.width / 2.f;
    const float halfHeight = attachment.size.height / 2.f;
    // Indices refer to the shared vertex list, so they start at this quad's first vertex. The
    // second quad starts at 4 and adds 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back({toWorld.apply(Vec2(-halfWidth, -halfHeight)), color, Vec2(left, bottom)});
    vertices_.push_back({toWorld.apply(Vec2(halfWidth, -halfHeight)), color, Vec2(right, bottom)});
    vertices_.push_back({toWorld.apply(Vec2(halfWidth, halfHeight)), color, Vec2(right, top)});
    vertices_.push_back({toWorld.apply(Vec2(-halfWidth, halfHeight)), color, Vec2(left, top)});
    for (int corner : {0, 1, 2, 0, 2, 3})
        indices_.push_back(first + corner);
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (!texture_ || displayedOpacity_ == 0 || texture_->getContentSize().width <= 0.f ||
        texture_->getContentSize().height <= 0.f)
        return;
    // Clearing a vector keeps its capacity, so later frames of similar size need no new
    // allocation.
    vertices_.clear();
    indices_.clear();
    const std::vector<Skeleton::BonePose>& bones = skeleton_->getBones();
    const std::vector<Skeleton::SlotPose>& slots = skeleton_->getSlots();
    // Slot order is the order of the triangles, so later slots are painted over earlier ones.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SkeletonRegionAttachment* attachment = skeleton_->getAttachment(static_cast<int>(i));
        if (!attachment || slots[i].color.a == 0)
            continue;
        // Used as an index without a check, so a slot's data must name an existing bone.
        const int bone = skeleton_->getData().slots[i].bone;
        appendAttachment(*attachment, slots[i],
                         worldTransform.after(bones[static_cast<std::size_t>(bone)].world));
    }
    if (indices_.empty())
        return;
    // One call is enough because the quads share one texture and one blend mode.
    renderer.addTriangles(texture_.get(), BlendMode::Normal, globalZOrder_, vertices_.data(),
                          static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()));
}

}  // namespace engine
