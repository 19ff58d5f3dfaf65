#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/formats/EncipheredImage.h"

namespace engine {

// Decodes picture files on a few worker threads before they are needed, so a loading tick only moves
// finished textures into the texture cache. Workers run the pure decode alone (Texture2D::decodeFile):
// they log nothing and touch no engine object. Each decoded picture comes back through the scheduler's
// main-thread queue and is uploaded there, its pixel buffer freed at once; workers pause while about one
// large sheet of pixels waits, so decoded pictures never pile up. Main thread only; destroying it
// drops what is still queued and joins the workers.
class TexturePreloader {
public:
    // Workers used when none are asked for: 2 to 4, after the cores there are.
    [[nodiscard]] static int defaultWorkerCount();

    // `workers` 0 decodes nothing ahead: every file then loads at deliver, as without a preloader.
    explicit TexturePreloader(int workers = defaultWorkerCount());
    ~TexturePreloader();
    TexturePreloader(const TexturePreloader&) = delete;
    TexturePreloader& operator=(const TexturePreloader&) = delete;

    // Queues `fileName` (resolved by the texture cache now), deciphered with `key` if it is enciphered.
    // A file already cached or queued is skipped.
    void preload(const std::string& fileName, const TextureKey& key);
    // Puts the texture of `fileName` into the texture cache: at once when it is uploaded, after its
    // decode when a worker is on it, decoded here when no worker has started it yet. A file that did not
    // decode, was deciphered with another key than the cache's now, or was never queued is left to the
    // cache's own load, which logs and fails as it always does. True when it added a texture.
    bool deliver(const std::string& fileName);
    // Files queued and not yet delivered.
    [[nodiscard]] std::size_t getPendingCount() const;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
