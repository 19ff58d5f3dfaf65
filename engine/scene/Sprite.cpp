/*
 * Shows a rectangle of a texture as one quad. Textures, rectangles and frames all end up as a
 * texture plus a SpriteFrameGeometry, and changes to these, to the flips or to the content size
 * only mark the cached quad as out of date. getLocalQuad() rebuilds it when next asked and adds
 * the current colour, and draw() moves a copy into world space and queues it. The frame and its
 * name are tracked separately and dropped as soon as the texture or rectangle is set directly.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// The order of the corners in localQuad_ and in the array getLocalQuad() returns;
// ProgressTimer.cpp indexes that array with its own copy of this enum.
enum Corner { kBottomLeft, kBottomRight, kTopRight, kTopLeft };

constexpr uint8_t kFullOpacity = 255;

Rect wholeTexture(const Texture2D& texture) {
    return Rect(Vec2(), texture.getContentSize());
}

}  // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased<Sprite>(file, static_cast<const Rect*>(nullptr));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createAutoreleased<Sprite>(file, &rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleased<Sprite>(texture, static_cast<const Rect*>(nullptr), false);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createAutoreleased<Sprite>(texture, &rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // An unknown name gives null, whereas createWithSpriteFrame() given null still returns an
    // empty sprite.
    if (!frame) {
        log("sprite: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::init(const std::string& file, const Rect* rect) {
    init();
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A missing picture leaves an empty sprite rather than a null the game would crash on.
    return texture ? init(texture, rect, false) : true;
}

bool Sprite::init(Texture2D* texture, const Rect* rect, bool rotated) {
    init();
    if (!texture)
        return true;
    texture_ = texture;
    // The rectangle is copied, so the pointer only has to stay valid during this call. Passing its
    // own size as the untrimmed size means no trimming, and the content size becomes the same.
    const Rect shown = rect ? *rect : wholeTexture(*texture);
    setTextureRect(shown, rotated, shown.size);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return true;
}

// --- Picture --------------------------------------------------------------------------------------

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return;
    setTexture(texture);
    // The call above keeps any rectangle the sprite already had, so the whole new picture has to
    // be selected explicitly.
    setTextureRect(wholeTexture(*texture));
}

void Sprite::setTexture(Texture2D* texture) {
    const bool hadRect = geometry_.rect.size.width > 0.f && geometry_.rect.size.height > 0.f;
    texture_ = texture;
    forgetFrame();
    if (texture && !hadRect)
        setTextureRect(wholeTexture(*texture));
    // Needed even when the rectangle stays, because texture coordinates are fractions of the
    // texture's size: 64 pixels are 0.25 of a 256-pixel texture but 0.125 of a 512-pixel one.
    quadDirty_ = true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // A frame set or made earlier no longer describes what is shown; getSpriteFrame() makes a new
    // one on demand.
    forgetFrame();
    // An untrimmed picture is centred in its original size.
    showGeometry(SpriteFrameGeometry{rect, rotated, Vec2(), untrimmedSize});
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("sprite: no sprite frame given");
        return;
    }
    // Holds the frame until the end of the call, even if replacing the old texture and frame drops
    // other references to it.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    showGeometry(frame->getGeometry());
    frame_ = frame;
    frameName_ = frame->getName();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("sprite: no sprite frame named '%s'", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!frame_ && texture_) {
        // Kept in the mutable frame_, so repeated calls return the same frame until the picture
        // changes. frameName_ stays empty, since this frame was not given by name.
        frame_ = SpriteFrame::create(texture_.get(), geometry_);
    }
    return frame_.get();
}

void Sprite::showGeometry(const SpriteFrameGeometry& geometry) {
    geometry_ = geometry;
    // Calls the base version directly, since the quad is marked here anyway. The content size
    // returns to the picture's original size, so a stretch set earlier by hand is lost.
    Node::setContentSize(geometry.originalSize);
    quadDirty_ = true;
}

void Sprite::forgetFrame() {
    frame_.reset();
    frameName_.clear();
}

std::string Sprite::getTextureFileName() const {
    return texture_ ? texture_->getFileName() : std::string();
}

// --- Look -----------------------------------------------------------------------------------------

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    quadDirty_ = true;
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    quadDirty_ = true;
}

void Sprite::setContentSize(const Size& size) {
    // geometry_.originalSize stays as it was; updateLocalQuad() takes the ratio of the two sizes
    // as the stretch.
    Node::setContentSize(size);
    quadDirty_ = true;
}

bool Sprite::hasPicture() const {
    return texture_ && geometry_.rect.size.width > 0.f && geometry_.rect.size.height > 0.f;
}

void Sprite::updateLocalQuad() const {
    const Rect& rect = geometry_.rect;
    const Size& original = geometry_.originalSize;
    // A content size set by hand stretches the picture over it.
    const float stretchX = original.width > 0.f ? contentSize_.width / original.width : 1.f;
    // A picture with no original size gets factor 1, which avoids dividing by zero.
    const float stretchY = original.height > 0.f ? contentSize_.height / original.height : 1.f;
    const float offsetX = flippedX_ ? -geometry_.offset.x : geometry_.offset.x;
    const float offsetY = flippedY_ ? -geometry_.offset.y : geometry_.offset.y;
    // The trimmed rectangle is centred in the original size, then moved by the offset, which
    // changes sign when flipped so that the margins mirror too. For an original width of 100, a
    // rectangle 60 wide and offset 5, the picture spans 25 to 85, or 15 to 75 when flipped;
    // content width 200 doubles these.
    const float left = ((original.width - rect.size.width) / 2.f + offsetX) * stretchX;
    const float bottom = ((original.height - rect.size.height) / 2.f + offsetY) * stretchY;
    const float right = left + rect.size.width * stretchX;
    const float top = bottom + rect.size.height * stretchY;
    localQuad_[kBottomLeft].position = Vec2(left, bottom);
    localQuad_[kBottomRight].position = Vec2(right, bottom);
    localQuad_[kTopRight].position = Vec2(right, top);
    localQuad_[kTopLeft].position = Vec2(left, top);

    // Texture space is y down; a rotated picture covers height × width pixels, turned a quarter clockwise.
    const float textureWidth = texture_ ? static_cast<float>(texture_->getPixelsWidth()) : 1.f;
    const float textureHeight = texture_ ? static_cast<float>(texture_->getPixelsHeight()) : 1.f;
    // The rectangle holds the upright size, so a rotated picture swaps it to find the area in the
    // texture: origin (10, 20) with size 30 × 40 covers x 10 to 50 and y 20 to 50.
    const float packedWidth = geometry_.rotated ? rect.size.height : rect.size.width;
    const float packedHeight = geometry_.rotated ? rect.size.width : rect.size.height;
    const float u0 = rect.origin.x / textureWidth;
    const float u1 = (rect.origin.x + packedWidth) / textureWidth;
    const float v0 = rect.origin.y / textureHeight;
    const float v1 = (rect.origin.y + packedHeight) / textureHeight;
    // Checked over the packed area and stored with the quad, so drawing does not repeat the check
    // each time.
    pictureOpaque_ = texture_ && texture_->isOpaque(Rect(rect.origin, Size(packedWidth, packedHeight)));
    std::array<Vec2, 4> uv;
    if (geometry_.rotated) {
        // In Corner order: going right across the upright picture moves down in the texture, and
        // going up moves right.
        uv = {Vec2(u0, v0), Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0)};
    } else {
        // The bottom corners take v1, the larger value, because v grows downwards.
        uv = {Vec2(u0, v1), Vec2(u1, v1), Vec2(u1, v0), Vec2(u0, v0)};
    }
    // Swapping after the rotation is resolved makes both flips act on the upright picture;
    // together they turn it by half a circle.
    if (flippedX_) {
        std::swap(uv[kBottomLeft], uv[kBottomRight]);
        std::swap(uv[kTopLeft], uv[kTopRight]);
    }
    if (flippedY_) {
        std::swap(uv[kBottomLeft], uv[kTopLeft]);
        std::swap(uv[kBottomRight], uv[kTopRight]);
    }
    for (int corner = 0; corner < 4; ++corner)
        localQuad_[corner].texCoord = uv[corner];
    quadDirty_ = false;
}

std::array<Vertex, 4> Sprite::getLocalQuad() const {
    if (quadDirty_)
        updateLocalQuad();
    std::array<Vertex, 4> quad = localQuad_;
    // Colour is filled into the copy and never cached, so colour and opacity changes need not mark
    // the quad.
    const Color4B color{displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_};
    for (Vertex& vertex : quad)
        vertex.color = color;
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    // Fully transparent sprites (touch areas, carriers) cost nothing to skip.
    if (!hasPicture() || displayedOpacity_ == 0)
        return;
    // Has to run before drawnBlendMode(), because rebuilding the quad also refreshes
    // pictureOpaque_.
    std::array<Vertex, 4> quad = getLocalQuad();
    for (Vertex& vertex : quad)
        vertex.position = worldTransform.apply(vertex.position);
    renderer.addQuad(texture_.get(), drawnBlendMode(), globalZOrder_, quad.data());
}

BlendMode Sprite::drawnBlendMode() const {
    // With every source pixel at full alpha, normal blending yields just the source, so Opaque
    // gives the same result. Any transparency in the node or picture, or another blend mode, keeps
    // the mode that was set.
    const bool opaque = blend_ == BlendMode::Normal && displayedOpacity_ == kFullOpacity && pictureOpaque_;
    return opaque ? BlendMode::Opaque : blend_;
}

}  // namespace engine
