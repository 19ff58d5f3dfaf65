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
// Decoded pixels may wait for the main thread up to about one large sheet; workers pause beyond it.
constexpr std::size_t kMostBytesWaiting = std::size_t{32} << 20;
// What one frame uploads before it leaves the rest to the next (at least one picture): a new texture's
// memory is touched for the first time there, which costs about a millisecond per megabyte.
constexpr std::size_t kUploadBytesPerFrame = std::size_t{8} << 20;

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
    // Paths in the order they were queued: the order of decoding and of uploading.
    std::vector<std::string> order;
    std::deque<std::string> queue;
    // Pixels decoded by workers that the main thread has not yet uploaded.
    std::size_t bytesWaiting = 0;
    // An upload is posted to the main-thread queue and has not run yet.
    bool uploadPosted = false;
    Scheduler* scheduler = nullptr;

    // Main thread: uploads what the workers have finished, in queue order, up to `budget` bytes (at
    // least one picture), freeing the pixels. True when decoded pictures are left.
    bool uploadDecoded(std::unique_lock<std::mutex>& lock, std::size_t budget);
    // Main thread: one frame's uploads, posting the next frame's if pictures are left.
    void uploadForFrame(const std::weak_ptr<Shared>& self);
    // Any thread, under the lock: makes sure an upload is waiting in the main-thread queue.
    void postUpload(const std::weak_ptr<Shared>& self);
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
    shared_->order.push_back(path);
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
    // Pictures queued before this one go up first, as they would have in the frames to come.
    while (job.state == JobState::Decoded)
        shared_->uploadDecoded(lock, 0);
    const bool sameKey = !Texture2D::isEncipheredFile(path) || job.key.parts == cache->getTextureKey().parts;
    RefPtr<Texture2D> texture;
    if (sameKey)
        texture = job.texture;
    shared_->jobs.erase(found);
    std::erase(shared_->order, path);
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

bool TexturePreloader::Shared::uploadDecoded(std::unique_lock<std::mutex>& lock, std::size_t budget) {
    std::size_t uploaded = 0;
    for (const std::string& path : order) {
        Job& job = jobs.at(path);
        if (job.state != JobState::Decoded)
            continue;
        if (uploaded > 0 && uploaded >= budget)
            return true;
        // Only this thread touches a Decoded job, so its pixels can be uploaded outside the lock.
        const std::size_t bytes = job.image->pixels.size();
        lock.unlock();
        RefPtr<Texture2D> texture = upload(*job.image, path);
        job.image.reset();
        lock.lock();
        job.texture = texture;
        job.state = texture ? JobState::Uploaded : JobState::Failed;
        bytesWaiting -= bytes;
        uploaded += bytes;
        changed.notify_all();
    }
    return false;
}

void TexturePreloader::Shared::uploadForFrame(const std::weak_ptr<Shared>& self) {
    std::unique_lock lock(mutex);
    uploadPosted = false;
    if (uploadDecoded(lock, kUploadBytesPerFrame))
        postUpload(self);
}

void TexturePreloader::Shared::postUpload(const std::weak_ptr<Shared>& self) {
    if (uploadPosted)
        return;
    uploadPosted = true;
    scheduler->performFunctionInMainThread([self] {
        if (const std::shared_ptr<Shared> shared = self.lock())
            shared->uploadForFrame(self);
    });
}

void TexturePreloader::Shared::work(const std::stop_token& stop, const std::weak_ptr<Shared>& self) {
    std::unique_lock lock(mutex);
    const auto canStart = [this] { return !queue.empty() && bytesWaiting < kMostBytesWaiting; };
    while (changed.wait(lock, stop, canStart)) {
        Job& job = jobs.at(queue.front());
        queue.pop_front();
        job.state = JobState::Decoding;
        lock.unlock();
        std::optional<RgbaImage> image = Texture2D::decodeFile(job.path, job.key, job.limits);
        lock.lock();
        job.state = image ? JobState::Decoded : JobState::Failed;
        if (image)
            bytesWaiting += image->pixels.size();
        job.image = std::move(image);
        changed.notify_all();
        if (job.state == JobState::Decoded)
            postUpload(self);
    }
}

}  // namespace engine
