#include "engine/textures/TexturePreloader.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/OpaqueSpans.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

constexpr int kFewestWorkers = 2;
constexpr int kMostWorkers = 4;
// Pixels being decoded or waiting for the main thread stay within about one large sheet: a picture
// that would pass it starts only once nothing else is on its way, so large sheets decode one after
// another while small pictures go beside them.
constexpr std::size_t kMostBytesWaiting = std::size_t{32} << 20;
// A frame's share of the uploads, in milliseconds of main-thread work as they cost on a GL without a
// GPU: making a texture touches its memory for the first time (about 1 ms per MiB), copying rows into
// it afterwards costs about an eighth of that. Each frame takes at least one step.
constexpr double kUploadMsPerFrame = 8.0;
constexpr double kMakeMsPerMiB = 1.0;
constexpr double kRowsMsPerMiB = 0.125;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
constexpr double kNoBudget = std::numeric_limits<double>::infinity();

enum class JobState { Queued, Decoding, Decoded, Uploading, Uploaded, Failed };

// A picture as a worker hands it over: its pixels and where they are opaque.
struct DecodedPicture {
    std::optional<RgbaImage> image;
    OpaqueSpans opaque;
};

// One file on its way from disk to the texture cache. A worker reads `path`, `key` and `limits` while
// the job is Decoding; nothing else changes them then. Only the main thread touches a Decoded or
// Uploading job's pixels and texture.
struct Job {
    std::string path;
    TextureKey key;
    ImageLimits limits;
    // The decoded size its header promises; 0 when the header does not tell (an enciphered file).
    std::size_t expectedBytes = 0;
    JobState state = JobState::Queued;
    DecodedPicture picture;
    RefPtr<Texture2D> texture;
};

bool isUploadable(JobState state) {
    return state == JobState::Decoded || state == JobState::Uploading;
}

// SDL_image sets its decoders up on first use, unguarded: do it once here, before any worker decodes.
void prepareDecoders() {
    static const bool prepared = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)prepared;
}

// Any thread: the pure decode, and the opaque spans while the pixels are at hand.
DecodedPicture decode(const Job& job) {
    DecodedPicture picture;
    picture.image = Texture2D::decodeFile(job.path, job.key, job.limits);
    if (picture.image)
        picture.opaque = OpaqueSpans(*picture.image);
    return picture;
}

// Main thread, before the job is queued: a few bytes read, nothing decoded.
std::size_t expectedBytes(const std::string& path) {
    if (Texture2D::isEncipheredFile(path))
        return 0;
    const std::optional<ImageFileHeader> header = ImageFile::readHeader(path);
    return header ? std::size_t{header->width} * header->height * 4 : 0;
}

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kBytesPerMiB;
}

std::size_t rowBytes(const RgbaImage& image) {
    return static_cast<std::size_t>(image.width) * 4;
}

// Device memory a job's next step makes first: its texture (nothing yet when cut in bands), or a band.
std::size_t bytesToMake(const Job& job) {
    if (job.state == JobState::Decoded)
        return Texture2D::bytesMadeForRows(job.picture.image->width, job.picture.image->height);
    return job.texture ? job.texture->getBytesToMakeNext() : 0;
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
    // Pixels decoded that are not yet wholly uploaded, and those the decodes under way promise.
    std::size_t bytesWaiting = 0;
    std::size_t bytesDecoding = 0;
    // An upload is posted to the main-thread queue and has not run yet.
    bool uploadPosted = false;
    Scheduler* scheduler = nullptr;

    // Under the lock: whether the next queued file may start decoding now.
    [[nodiscard]] bool canStart() const;
    // Under the lock: `job` leaves the queue for a decoder.
    void startDecoding(Job& job);
    // Under the lock: takes a decode's result into `job`.
    void noteDecoded(Job& job, DecodedPicture picture);
    // Main thread: moves decoded pictures up in queue order for `budgetMs` of work (at least one step),
    // or, given `last`, until that job is up whatever it costs. True when decoded pictures are left.
    bool uploadDecoded(std::unique_lock<std::mutex>& lock, double budgetMs, const Job* last = nullptr);
    // Main thread: one step of an uploadable job, the texture made or rows for up to `budgetMs` (at
    // least one band); its pixels freed once whole. Returns what the step cost.
    double advance(std::unique_lock<std::mutex>& lock, Job& job, double budgetMs);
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
    TextureCache::getInstance()->addPreloader(this);
    const std::weak_ptr<Shared> self = shared_;
    for (int index = 0; index < workers; ++index)
        workers_.emplace_back(
            [shared = shared_.get(), self](const std::stop_token& stop) { shared->work(stop, self); });
}

TexturePreloader::~TexturePreloader() {
    TextureCache::getInstance()->removePreloader(this);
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
    job.expectedBytes = expectedBytes(path);
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->jobs.try_emplace(path, std::move(job)).second)
        return;
    shared_->order.push_back(path);
    shared_->queue.push_back(path);
    shared_->changed.notify_one();
}

RefPtr<Texture2D> TexturePreloader::take(const std::string& fullPath, const TextureKey& cacheKey) {
    std::unique_lock lock(shared_->mutex);
    const auto found = shared_->jobs.find(fullPath);
    if (found == shared_->jobs.end())
        return nullptr;
    Job& job = found->second;
    if (job.state == JobState::Queued) {
        std::erase(shared_->queue, fullPath);
        shared_->startDecoding(job);
        lock.unlock();
        DecodedPicture picture = decode(job);
        lock.lock();
        shared_->noteDecoded(job, std::move(picture));
    }
    shared_->changed.wait(lock, [&job] { return job.state != JobState::Decoding; });
    // Pictures queued before this one go up first, as they would have in the frames to come.
    if (isUploadable(job.state))
        shared_->uploadDecoded(lock, kNoBudget, &job);
    const bool sameKey = !Texture2D::isEncipheredFile(fullPath) || job.key.parts == cacheKey.parts;
    RefPtr<Texture2D> texture;
    if (sameKey && job.state == JobState::Uploaded)
        texture = job.texture;
    shared_->jobs.erase(found);
    std::erase(shared_->order, fullPath);
    return texture;
}

std::size_t TexturePreloader::getPendingCount() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->jobs.size();
}

bool TexturePreloader::Shared::canStart() const {
    if (queue.empty())
        return false;
    const std::size_t onTheWay = bytesWaiting + bytesDecoding;
    return onTheWay == 0 || onTheWay + jobs.at(queue.front()).expectedBytes <= kMostBytesWaiting;
}

void TexturePreloader::Shared::startDecoding(Job& job) {
    job.state = JobState::Decoding;
    bytesDecoding += job.expectedBytes;
}

void TexturePreloader::Shared::noteDecoded(Job& job, DecodedPicture picture) {
    bytesDecoding -= job.expectedBytes;
    job.state = picture.image ? JobState::Decoded : JobState::Failed;
    if (picture.image)
        bytesWaiting += picture.image->pixels.size();
    job.picture = std::move(picture);
    changed.notify_all();
}

bool TexturePreloader::Shared::uploadDecoded(std::unique_lock<std::mutex>& lock, double budgetMs,
                                             const Job* last) {
    double spent = 0.0;
    for (const std::string& path : order) {
        Job& job = jobs.at(path);
        while (isUploadable(job.state)) {
            const double makeCost = mebibytes(bytesToMake(job)) * kMakeMsPerMiB;
            if (spent > 0.0 && (spent >= budgetMs || spent + makeCost > budgetMs))
                return true;
            spent += advance(lock, job, budgetMs - spent);
        }
        if (&job == last)
            return false;
    }
    return false;
}

double TexturePreloader::Shared::advance(std::unique_lock<std::mutex>& lock, Job& job, double budgetMs) {
    const RgbaImage& image = *job.picture.image;
    const std::size_t bytes = image.pixels.size();
    lock.unlock();
    double cost = mebibytes(bytesToMake(job)) * kMakeMsPerMiB;
    if (job.state == JobState::Decoded) {
        job.texture = Texture2D::createForRows(image, job.path, std::move(job.picture.opaque));
    } else {
        const double affordable = (budgetMs - cost) / (mebibytes(rowBytes(image)) * kRowsMsPerMiB);
        const int rows = static_cast<int>(std::min(affordable, static_cast<double>(image.height)));
        const int left = job.texture->getRowsToUpload();
        (void)job.texture->uploadRows(image, rows);
        cost += mebibytes(rowBytes(image) * static_cast<std::size_t>(left - job.texture->getRowsToUpload())) *
                kRowsMsPerMiB;
    }
    const bool whole = !job.texture || job.texture->getRowsToUpload() == 0;
    if (whole)
        job.picture.image.reset();
    lock.lock();
    if (!whole) {
        job.state = JobState::Uploading;
        return cost;
    }
    job.state = job.texture ? JobState::Uploaded : JobState::Failed;
    bytesWaiting -= bytes;
    changed.notify_all();
    return cost;
}

void TexturePreloader::Shared::uploadForFrame(const std::weak_ptr<Shared>& self) {
    std::unique_lock lock(mutex);
    uploadPosted = false;
    if (uploadDecoded(lock, kUploadMsPerFrame))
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
    while (changed.wait(lock, stop, [this] { return canStart(); })) {
        Job& job = jobs.at(queue.front());
        queue.pop_front();
        startDecoding(job);
        lock.unlock();
        DecodedPicture picture = decode(job);
        lock.lock();
        noteDecoded(job, std::move(picture));
        if (job.state == JobState::Decoded)
            postUpload(self);
    }
}

}  // namespace engine
