/*
 * Maps resolved full paths to shared textures, so names that resolve to the same path get one
 * texture. A load looks in the map first, then asks the registered preloaders, and reads the file
 * itself only if none delivers. Callers get plain pointers that add no reference, so whoever keeps
 * a texture must hold its own before the next purge.
 */
#include "engine/textures/TextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/textures/TexturePreloader.h"

namespace engine {
namespace {

// A count of 1 is the map's own reference; one node holding the texture makes it 2. Plain pointers
// don't count.
bool heldOnlyByCache(const RefPtr<Texture2D>& texture) {
    return texture->getReferenceCount() == 1;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    // Never deleted, so it can still be used while static objects are being destroyed.
    static TextureCache* instance = new TextureCache();
    return instance;
}

void TextureCache::setPathResolver(PathResolver resolver) {
    resolver_ = std::move(resolver);
}

std::string TextureCache::fullPathForFilename(const std::string& fileName) const {
    return resolver_ ? resolver_(fileName) : fileName;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    if (fileName.empty()) {
        log("texture: empty file name");
        return nullptr;
    }
    const std::string fullPath = fullPathForFilename(fileName);
    if (fullPath.empty())  // not found, and already logged so by the file utilities
        return nullptr;
    if (const auto cached = textures_.find(fullPath); cached != textures_.end()) {
        return cached->second.get();
    }
    // May block until a worker has decoded the picture and its upload is done. Null falls through
    // to a direct read with the cache's key.
    RefPtr<Texture2D> texture = takePreloaded(fullPath);
    if (!texture)
        texture = Texture2D::createWithFile(fullPath, key_);
    if (!texture) {
        return nullptr;
    }
    texture->setFileName(fileName);
    textures_[fullPath] = texture;
    return texture.get();
}

void TextureCache::addPreloader(TexturePreloader* preloader) {
    preloaders_.push_back(preloader);
}

void TextureCache::removePreloader(TexturePreloader* preloader) {
    std::erase(preloaders_, preloader);
}

// Asks in joining order. Taking a finished job removes it from its preloader even when its key
// doesn't match, so a second request finds nothing there.
RefPtr<Texture2D> TextureCache::takePreloaded(const std::string& fullPath) const {
    for (TexturePreloader* preloader : preloaders_) {
        if (RefPtr<Texture2D> texture = preloader->take(fullPath, key_))
            return texture;
    }
    return nullptr;
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileName) const {
    const auto found = textures_.find(fullPathForFilename(fileName));
    return found == textures_.end() ? nullptr : found->second.get();
}

// Searches by pointer, in linear time, because the map is ordered by path.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& fileName) {
    textures_.erase(fullPathForFilename(fileName));
}

void TextureCache::removeTextureForKeyIfUnused(const std::string& fileName) {
    const auto found = textures_.find(fullPathForFilename(fileName));
    if (found != textures_.end() && heldOnlyByCache(found->second))
        textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return heldOnlyByCache(entry.second); });
}

void TextureCache::endFrame() {
    if (!purgeAfterFrame_)
        return;
    // Several requests within a frame lead to one sweep.
    purgeAfterFrame_ = false;
    removeUnusedTextures();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

// Affects later loads only; textures already cached stay as they are.
void TextureCache::setTextureKey(int index, uint32_t part) {
    if (index < 0 || index >= static_cast<int>(key_.parts.size())) {
        log("texture: key part index %d out of range", index);
        return;
    }
    key_.parts[static_cast<std::size_t>(index)] = part;
}

}  // namespace engine
