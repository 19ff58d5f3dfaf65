/*
 * Ties a texture to the geometry of a sprite frame; the rectangle form of create builds a geometry
 * from its rect and goes through the other form.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/base/Log.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const SpriteFrameGeometry& geometry) {
    return createAutoreleased<SpriteFrame>(texture, geometry);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, SpriteFrameGeometry{rect, false, Vec2(), rect.size});
}

bool SpriteFrame::init(Texture2D* texture, const SpriteFrameGeometry& geometry) {
    // Checked before anything is stored, so a refused frame keeps its previous fields.
    if (!texture) {
        log("sprite frame: no texture");
        return false;
    }
    texture_ = texture;
    geometry_ = geometry;
    return true;
}

}  // namespace engine
