#include "engine/textures/TexturePreloader.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

constexpr int kFewestWorkers = 2;
constexpr int kMostWorkers = 4;

enum class JobState { Queued, Decoding, Decoded, Failed, Uploaded };

// One file on its way from disk to the texture cache. A worker reads `path`, `key` and `limits` while
// the job is Decoding; nothing else changes them then.
struct Job {
    std::string path;
    TextureKey key;
    ImageLimits limits;
    JobState state = JobState::Queued;
    std::optional<RgbaImage> image;
    RefPtr<Texture2D> texture;
};

// SDL_image sets its decoders up on first use, unguarded: do it once here, before any worker decodes.
void prepareDecoders() {
    static const bool prepared = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)prepared;
}

Texture2D* upload(const RgbaImage& image, const std::string& path) {
    return Texture2D::createWithImage(image, path);
}

}  // namespace

struct TexturePreloader::Shared {
    std::mutex mutex;
    std::condition_variable_any changed;
    // By full path; map nodes stay put, so a worker may keep a reference to its job.
    std::map<std::string, Job> jobs;
    std::deque<std::string> queue;
    // Pictures a worker is decoding or has decoded and the main thread not yet uploaded.
    std::size_t pixelsHeld = 0;
    std::size_t mostPixelsHeld = 0;
    Scheduler* scheduler = nullptr;

    // Main thread: uploads every picture the workers have finished, freeing its pixels.
    void uploadDecoded();
    // Worker: decodes queued files until stopped.
    void work(const std::stop_token& stop, const std::weak_ptr<Shared>& self);
};

int TexturePreloader::defaultWorkerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, kFewestWorkers,
                      kMostWorkers);
}

TexturePreloader::TexturePreloader(int workers) : shared_(std::make_shared<Shared>()) {
    prepareDecoders();
    shared_->scheduler = Director::getInstance()->getScheduler();
    shared_->mostPixelsHeld = static_cast<std::size_t>(std::max(workers, 0));
    const std::weak_ptr<Shared> self = shared_;
    for (int index = 0; index < workers; ++index)
        workers_.emplace_back(
            [shared = shared_.get(), self](const std::stop_token& stop) { shared->work(stop, self); });
}

TexturePreloader::~TexturePreloader() {
    for (std::jthread& worker : workers_)
        worker.request_stop();
    workers_.clear();
}

void TexturePreloader::preload(const std::string& fileName, const TextureKey& key) {
    TextureCache* cache = TextureCache::getInstance();
    if (fileName.empty() || cache->getTextureForKey(fileName))
        return;
    const std::string path = cache->fullPathForFilename(fileName);
    Job job;
    job.path = path;
    job.key = key;
    job.limits = ImageFile::limits();
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->jobs.try_emplace(path, std::move(job)).second)
        return;
    shared_->queue.push_back(path);
    shared_->changed.notify_one();
}

bool TexturePreloader::deliver(const std::string& fileName) {
    TextureCache* cache = TextureCache::getInstance();
    const std::string path = cache->fullPathForFilename(fileName);
    std::unique_lock lock(shared_->mutex);
    const auto found = shared_->jobs.find(path);
    if (found == shared_->jobs.end())
        return false;
    Job& job = found->second;
    if (job.state == JobState::Queued) {
        std::erase(shared_->queue, path);
        job.state = JobState::Decoding;
        lock.unlock();
        std::optional<RgbaImage> image = Texture2D::decodeFile(job.path, job.key, job.limits);
        Texture2D* texture = image ? upload(*image, job.path) : nullptr;
        lock.lock();
        job.texture = texture;
        job.state = texture ? JobState::Uploaded : JobState::Failed;
    }
    shared_->changed.wait(lock, [&job] { return job.state != JobState::Decoding; });
    if (job.state == JobState::Decoded) {
        lock.unlock();
        shared_->uploadDecoded();
        lock.lock();
    }
    const bool sameKey = !Texture2D::isEncipheredFile(path) || job.key.parts == cache->getTextureKey().parts;
    RefPtr<Texture2D> texture;
    if (sameKey)
        texture = job.texture;
    shared_->jobs.erase(found);
    lock.unlock();
    if (!texture || cache->getTextureForKey(fileName))
        return false;
    cache->addTexture(fileName, texture.get());
    return true;
}

std::size_t TexturePreloader::getPendingCount() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->jobs.size();
}

void TexturePreloader::Shared::uploadDecoded() {
    std::unique_lock lock(mutex);
    for (auto& [path, job] : jobs) {
        if (job.state != JobState::Decoded)
            continue;
        // Only this thread touches a Decoded job, so its pixels can be uploaded outside the lock.
        lock.unlock();
        RefPtr<Texture2D> texture = upload(*job.image, path);
        job.image.reset();
        lock.lock();
        job.texture = texture;
        job.state = texture ? JobState::Uploaded : JobState::Failed;
        --pixelsHeld;
        changed.notify_all();
    }
}

void TexturePreloader::Shared::work(const std::stop_token& stop, const std::weak_ptr<Shared>& self) {
    std::unique_lock lock(mutex);
    const auto canStart = [this] { return !queue.empty() && pixelsHeld < mostPixelsHeld; };
    while (changed.wait(lock, stop, canStart)) {
        Job& job = jobs.at(queue.front());
        queue.pop_front();
        job.state = JobState::Decoding;
        ++pixelsHeld;
        lock.unlock();
        std::optional<RgbaImage> image = Texture2D::decodeFile(job.path, job.key, job.limits);
        lock.lock();
        job.state = image ? JobState::Decoded : JobState::Failed;
        job.image = std::move(image);
        if (job.state == JobState::Failed)
            --pixelsHeld;
        changed.notify_all();
        if (job.state == JobState::Decoded)
            scheduler->performFunctionInMainThread([self] {
                if (const std::shared_ptr<Shared> shared = self.lock())
                    shared->uploadDecoded();
            });
    }
}

}  // namespace engine
