/*
 * Redirects drawing into a texture, shows that texture as a node, and reads it back or saves it as
 * an image. Drawing goes through the current Renderer: a begin call makes this texture the target,
 * end() finishes it, and capture() wraps both around one visit of a node. Saving goes through
 * readImage(), which turns the bottom-up rows upright, just as the flipped sprite does on screen.
 */
#include "engine/scene/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/textures/ImageFile.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
constexpr const char* kPartialSuffix = ".part";

uint8_t toByte(float channel) {
    // Clamping first keeps the cast within a byte; rounding turns 0.5 into 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    Texture2D* texture = Texture2D::createRenderTarget(width, height);
    if (!texture)
        return false;
    texture_ = texture;
    sprite_ = Sprite::createWithTexture(texture);
    sprite_->setFlippedY(true);
    // With its anchor at the bottom-left corner, the sprite covers exactly this node's content
    // rectangle when drawn with the node's transform.
    sprite_->setAnchorPoint(Vec2());
    setContentSize(texture->getContentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

bool RenderTexture::begin() {
    return beginDrawing(std::nullopt);
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    return beginDrawing(Color4B{toByte(r), toByte(g), toByte(b), toByte(a)});
}

bool RenderTexture::beginDrawing(std::optional<Color4B> clearColor) {
    Renderer* renderer = Renderer::getCurrent();
    if (drawing_ || !renderer) {
        log("render texture: cannot begin (%s)", drawing_ ? "already begun" : "no renderer");
        return false;
    }
    // Stays false when the renderer refuses the target, so a later end() does nothing.
    drawing_ = renderer->beginTarget(this, clearColor);
    return drawing_;
}

void RenderTexture::end() {
    Renderer* renderer = Renderer::getCurrent();
    if (!drawing_ || !renderer)
        return;
    renderer->endTarget();
    drawing_ = false;
}

RgbaImage RenderTexture::readImage() const {
    // A texture with a software canvas is read straight from memory and needs no render device.
    if (const SoftwareCanvas* canvas = texture_->getSoftwareCanvas()) {
        RgbaImage image = canvas->toImage();
        ImageFile::flipRows(image);
        return image;
    }
    RenderDevice* device = RenderDevice::getCurrent();
    SDL_Texture* target = texture_->getSdlTexture();
    if (!device || !target) {
        log("render texture: nothing to read (no device)");
        return {};
    }
    SDL_Renderer* sdl = device->getSdlRenderer();
    // Reading pixels works on the current render target, so the target is switched for the read
    // and put back afterwards, even when the read failed.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    RgbaImage image;
    image.width = texture_->getPixelsWidth();
    image.height = texture_->getPixelsHeight();
    // Widening before multiplying keeps the byte count, four per pixel, from being computed in
    // int.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const bool read =
        SDL_SetRenderTarget(sdl, target) == 0 &&
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) == 0;
    SDL_SetRenderTarget(sdl, previous);
    if (!read) {
        log("render texture: cannot read pixels: %s", SDL_GetError());
        return {};
    }
    ImageFile::flipRows(image);
    return image;
}

bool RenderTexture::capture(Node* root) {
    if (!root || !beginWithClear(0.f, 0.f, 0.f, 1.f))
        return false;
    // The successful begin has already shown that there is a current renderer. Starting from
    // identity leaves out the transforms of the nodes above `root`.
    root->visit(*Renderer::getCurrent(), AffineTransform::identity());
    end();
    return true;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) const {
    // Only one leading slash is dropped, and no separator is added, so the writable path has to
    // end with one.
    const std::string relative = fileName.starts_with('/') ? fileName.substr(1) : fileName;
    return saveToPath(FileUtils::getInstance()->getWritablePath() + relative, format);
}

bool RenderTexture::saveToPath(const std::string& path, ImageFormat format) const {
    const RgbaImage image = readImage();
    if (image.pixels.empty()) {
        log("render texture: nothing saved to '%s'", path.c_str());
        return false;
    }
    // Written beside the target and renamed over it: a reader never finds half a photo.
    const std::string partial = path + kPartialSuffix;
    // The format argument alone picks the encoder; the extension in `path` is not looked at.
    const bool written = format == ImageFormat::Jpeg ? ImageFile::saveJpeg(image, partial, kJpegQuality)
                                                     : ImageFile::savePng(image, partial);
    std::error_code error;
    if (written)
        std::filesystem::rename(partial, path, error);
    if (!written || error) {
        if (error)
            log("render texture: cannot write '%s': %s", path.c_str(), error.message().c_str());
        // Must come after the log line, because this call overwrites `error`. Whatever was at
        // `path` before is left in place.
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    // The sprite is not a child of this node, so it has to be visited here to appear.
    sprite_->visit(renderer, worldTransform);
}

}  // namespace engine
