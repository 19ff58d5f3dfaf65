#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/textures/Texture2D.h"

namespace engine {

class TexturePreloader;

// Every picture loaded from a file, once, keyed by its full path. Process-wide (`getInstance`),
// main thread only. The cache keeps one reference to each texture it holds.
class TextureCache {
public:
    // Turns a file name as the game writes it into the full path to open.
    using PathResolver = std::function<std::string(const std::string& fileName)>;

    [[nodiscard]] static TextureCache* getInstance();

    // Replaces the resolver (the default leaves names as they are); also used for sprite-sheet files.
    void setPathResolver(PathResolver resolver);
    // The full path `fileName` resolves to.
    [[nodiscard]] std::string fullPathForFilename(const std::string& fileName) const;

    // The texture of `fileName`, loaded on first use (taken from a texture preloader that holds it, or
    // read here); null (one log line) when missing or broken.
    Texture2D* addImage(const std::string& fileName);
    // A preloader addImage takes decoded pictures from while it lives (it joins and leaves itself).
    void addPreloader(TexturePreloader* preloader);
    void removePreloader(TexturePreloader* preloader);
    // The cached texture of `fileName` (resolved like addImage), or null; never loads.
    [[nodiscard]] Texture2D* getTextureForKey(const std::string& fileName) const;
    // Forgets `texture`; nodes still showing it keep it alive.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& fileName);
    // Forgets the texture of `fileName` only when no one but the cache holds it (no node, no sprite frame).
    void removeTextureForKeyIfUnused(const std::string& fileName);
    // Forgets every texture no one but the cache holds (no node, no sprite frame).
    void removeUnusedTextures();
    // Forgets unused textures at the end of the frame, once the scenes left in it are really gone (a
    // transition holds the scene it leaves until its last frame, and that scene its pictures).
    void removeUnusedTexturesAfterFrame() { purgeAfterFrame_ = true; }
    // The director's end of frame, after the autorelease pool is drained.
    void endFrame();
    void removeAllTextures();
    [[nodiscard]] std::size_t getTextureCount() const { return textures_.size(); }

    // Sets part `index` (0..3) of the key that deciphers ".pvr.ccz" textures; other indexes are ignored.
    void setTextureKey(int index, uint32_t part);
    [[nodiscard]] const TextureKey& getTextureKey() const { return key_; }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    // The texture of `fullPath` from a preloader, or null when none holds it decoded with the cache's key.
    [[nodiscard]] RefPtr<Texture2D> takePreloaded(const std::string& fullPath) const;

    PathResolver resolver_;
    std::map<std::string, RefPtr<Texture2D>> textures_;
    TextureKey key_;
    std::vector<TexturePreloader*> preloaders_;
    bool purgeAfterFrame_ = false;
};

}  // namespace engine
