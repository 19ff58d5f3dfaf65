#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/formats/EncipheredImage.h"

namespace engine {

class Texture2D;

// Decodes picture files on a few worker threads before they are needed, so a loading tick only moves
// finished textures into the texture cache. Workers run the pure decode alone (Texture2D::decodeFile)
// and find where each picture is opaque: they log nothing and touch no engine object. Each decoded
// picture comes back through the scheduler's main-thread queue and goes up there over as many frames as
// it takes to keep each frame's share small (the texture made in one, its rows in bands after), its
// pixel buffer freed once whole; workers pause while about one large sheet of pixels waits, so decoded
// pictures never pile up. While it lives the texture cache's addImage takes its pictures from it, so
// nothing reaches the cache before the game asks. Main thread only; destroying it drops what is still
// queued and joins the workers.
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
    // The texture of the file at `fullPath` (the texture cache asks): at once when it is uploaded, its
    // remaining rows uploaded when it is partly up, after its decode when a worker is on it, decoded
    // here when no worker has started it yet. Null for a file that did not decode, was deciphered with
    // another key than `cacheKey`, or was never queued: the cache then loads it itself, and logs and
    // fails as it always does. Each file is taken once.
    [[nodiscard]] RefPtr<Texture2D> take(const std::string& fullPath, const TextureKey& cacheKey);
    // Files queued and not yet taken.
    [[nodiscard]] std::size_t getPendingCount() const;
    // The most pixels decoded and not yet uploaded at any one time so far: a large picture that goes
    // up in strips counts only its strips in flight.
    [[nodiscard]] std::size_t getMostBytesWaiting() const;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
