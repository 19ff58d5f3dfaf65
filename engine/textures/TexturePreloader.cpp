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
#include "engine/textures/PngReader.h"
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
// Strips of a large picture read and not yet uploaded: the worker waits while this many do.
constexpr std::size_t kStripsInFlight = 2;

enum class JobState { Queued, Decoding, Decoded, Uploading, Uploaded, Failed };

// A picture as a worker hands it over: its pixels and where they are opaque.
struct DecodedPicture {
    std::optional<RgbaImage> image;
    OpaqueSpans opaque;
};

// One file on its way from disk to the texture cache. A worker reads `path`, `key` and `limits` while
// the job is Decoding; nothing else changes them then. Only the main thread touches a Decoded or
// Uploading job's pixels, and any job's texture.
//
// A large plain PNG on GL goes in strips instead: while Decoding the worker reads it a few strips of
// rows ahead of the main thread, which makes the texture at the first strip and uploads each as it
// comes; Decoded once every row is read (strips may still wait), its opaque spans then in `picture`.
struct Job {
    std::string path;
    TextureKey key;
    ImageLimits limits;
    // The decoded size its header promises; 0 when the header does not tell (an enciphered file).
    std::size_t expectedBytes = 0;
    JobState state = JobState::Queued;
    DecodedPicture picture;
    RefPtr<Texture2D> texture;
    bool inStrips = false;
    int width = 0;  // of a picture in strips, known from its first strip on
    int height = 0;
    std::deque<RgbaImage> strips;
};

bool isUploadable(const Job& job) {
    if (job.inStrips)
        return !job.strips.empty() || (job.state == JobState::Decoded && job.texture);
    return job.state == JobState::Decoded || job.state == JobState::Uploading;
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

// Main thread, before the job is queued: a few bytes read, nothing decoded. The header an enciphered
// file hides tells nothing.
std::optional<ImageFileHeader> plainHeader(const std::string& path) {
    return Texture2D::isEncipheredFile(path) ? std::nullopt : ImageFile::readHeader(path);
}

// The decoded size a header promises; 0 when there is none.
std::size_t expectedBytes(const std::optional<ImageFileHeader>& header) {
    return header ? std::size_t{header->width} * header->height * 4 : 0;
}

// The software renderer's canvas is the picture itself, so only GL takes strips.
bool goesInStrips(const std::string& path, const std::optional<ImageFileHeader>& header,
                  const ImageLimits& limits) {
    return header && Texture2D::takesRowsInBands() && PngReader::isWorthStrips(path, *header, limits);
}

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kBytesPerMiB;
}

std::size_t rowBytes(const RgbaImage& image) {
    return static_cast<std::size_t>(image.width) * 4;
}

// Device memory a job's next step makes first: its texture (nothing yet when cut in bands), or a band.
std::size_t bytesToMake(const Job& job) {
    if (job.inStrips && !job.texture)
        return Texture2D::bytesMadeForRows(job.width, job.height);
    if (!job.inStrips && job.state == JobState::Decoded)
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
    std::size_t mostBytesWaiting = 0;
    // An upload is posted to the main-thread queue and has not run yet.
    bool uploadPosted = false;
    Scheduler* scheduler = nullptr;

    // Under the lock: whether the next queued file may start decoding now.
    [[nodiscard]] bool canStart() const;
    // Under the lock: `job` leaves the queue for a decoder.
    void startDecoding(Job& job);
    // Under the lock: takes a decode's result into `job`.
    void noteDecoded(Job& job, DecodedPicture picture);
    // Under the lock: pixels begin or stop waiting for the main thread.
    void addWaiting(std::size_t bytes);
    // Worker, under the lock: hands `reader`'s rows over strip by strip, a few ahead of the main thread.
    void readStrips(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                    const std::weak_ptr<Shared>& self, Job& job, PngReader& reader);
    // Worker, under the lock: decodes `job` whole or in strips.
    void decodeJob(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                   const std::weak_ptr<Shared>& self, Job& job);
    // Main thread: moves decoded pictures up in queue order for `budgetMs` of work (at least one step),
    // or, given `last`, until that job is up whatever it costs. True when decoded pictures are left.
    bool uploadDecoded(std::unique_lock<std::mutex>& lock, double budgetMs, const Job* last = nullptr);
    // Main thread: one step of an uploadable job, the texture made or rows for up to `budgetMs` (at
    // least one band); its pixels freed once whole. Returns what the step cost.
    double advance(std::unique_lock<std::mutex>& lock, Job& job, double budgetMs);
    double advanceRows(std::unique_lock<std::mutex>& lock, Job& job, double budgetMs);
    // Main thread: one step of a job in strips, the texture made or one strip uploaded; the texture
    // given its spans once the last strip is up.
    double advanceStrips(std::unique_lock<std::mutex>& lock, Job& job);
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
    const std::optional<ImageFileHeader> header = plainHeader(path);
    job.expectedBytes = expectedBytes(header);
    job.inStrips = goesInStrips(path, header, job.limits);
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
    if (job.state == JobState::Queued && job.inStrips) {
        // Not started: the cache reads it in strips itself, as the worker would have.
        std::erase(shared_->queue, fullPath);
        shared_->jobs.erase(found);
        std::erase(shared_->order, fullPath);
        return nullptr;
    }
    if (job.state == JobState::Queued) {
        std::erase(shared_->queue, fullPath);
        shared_->startDecoding(job);
        lock.unlock();
        DecodedPicture picture = decode(job);
        lock.lock();
        shared_->noteDecoded(job, std::move(picture));
    }
    // Pictures queued before this one go up first, as they would have in the frames to come; strips go
    // up as the worker reads them.
    for (;;) {
        shared_->changed.wait(lock, [&job] { return job.state != JobState::Decoding || isUploadable(job); });
        if (isUploadable(job))
            shared_->uploadDecoded(lock, kNoBudget, &job);
        else if (job.state != JobState::Decoding)
            break;
    }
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

std::size_t TexturePreloader::getMostBytesWaiting() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->mostBytesWaiting;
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
        addWaiting(picture.image->pixels.size());
    job.picture = std::move(picture);
    changed.notify_all();
}

void TexturePreloader::Shared::addWaiting(std::size_t bytes) {
    bytesWaiting += bytes;
    mostBytesWaiting = std::max(mostBytesWaiting, bytesWaiting);
}

bool TexturePreloader::Shared::uploadDecoded(std::unique_lock<std::mutex>& lock, double budgetMs,
                                             const Job* last) {
    double spent = 0.0;
    for (const std::string& path : order) {
        Job& job = jobs.at(path);
        if (job.state == JobState::Failed)
            job.texture.reset();  // a picture that broke in its strips
        while (isUploadable(job)) {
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
    return job.inStrips ? advanceStrips(lock, job) : advanceRows(lock, job, budgetMs);
}

double TexturePreloader::Shared::advanceStrips(std::unique_lock<std::mutex>& lock, Job& job) {
    double cost = 0.0;
    if (!job.texture) {
        const int width = job.width;
        const int height = job.height;
        lock.unlock();
        RefPtr<Texture2D> texture(Texture2D::createForStrips(width, height, job.path));
        lock.lock();
        cost = mebibytes(bytesToMake(job)) * kMakeMsPerMiB;
        job.texture = std::move(texture);
    } else if (!job.strips.empty()) {
        RgbaImage strip = std::move(job.strips.front());
        job.strips.pop_front();
        cost = mebibytes(bytesToMake(job)) * kMakeMsPerMiB + mebibytes(strip.pixels.size()) * kRowsMsPerMiB;
        lock.unlock();
        (void)job.texture->uploadStrip(strip);
        const std::size_t bytes = strip.pixels.size();
        strip = RgbaImage{};
        lock.lock();
        bytesWaiting -= bytes;
        changed.notify_all();  // room for the worker's next strip
    }
    if (job.state == JobState::Decoded && job.strips.empty()) {
        job.texture->setOpaqueSpans(std::move(job.picture.opaque));
        job.state = JobState::Uploaded;
        changed.notify_all();
    }
    return cost;
}

double TexturePreloader::Shared::advanceRows(std::unique_lock<std::mutex>& lock, Job& job, double budgetMs) {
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
        decodeJob(lock, stop, self, job);
    }
}

void TexturePreloader::Shared::decodeJob(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                                         const std::weak_ptr<Shared>& self, Job& job) {
    lock.unlock();
    std::vector<uint8_t> bytes;
    PngReader reader = job.inStrips ? PngReader::openLargeFile(job.path, job.limits, bytes)
                                    : PngReader(std::span<const uint8_t>{});
    lock.lock();
    if (reader.isOpen()) {
        readStrips(lock, stop, self, job, reader);
        return;
    }
    // Not of the strip kind after all: whole, as any other file.
    job.inStrips = false;
    lock.unlock();
    bytes = {};
    DecodedPicture picture = decode(job);
    lock.lock();
    noteDecoded(job, std::move(picture));
    if (job.state == JobState::Decoded)
        postUpload(self);
}

void TexturePreloader::Shared::readStrips(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                                          const std::weak_ptr<Shared>& self, Job& job, PngReader& reader) {
    job.width = reader.getWidth();
    job.height = reader.getHeight();
    OpaqueSpans opaque;
    bool broken = false;
    while (!broken && reader.getRowsRead() < reader.getHeight()) {
        if (!changed.wait(lock, stop, [&job] { return job.strips.size() < kStripsInFlight; }))
            return;  // going away: nothing waits for the rest
        lock.unlock();
        RgbaImage strip;
        broken = !reader.readRows(reader.getRowsPerStrip(), strip);
        if (!broken)
            opaque.appendRows(strip);
        lock.lock();
        if (!broken) {
            addWaiting(strip.pixels.size());
            job.strips.push_back(std::move(strip));
            postUpload(self);
            changed.notify_all();
        }
    }
    bytesDecoding -= job.expectedBytes;
    if (broken) {
        // The cache reads it again itself, and fails and logs as a whole read would.
        for (const RgbaImage& strip : job.strips)
            bytesWaiting -= strip.pixels.size();
        job.strips.clear();
        job.state = JobState::Failed;
    } else {
        job.picture.opaque = std::move(opaque);
        job.state = JobState::Decoded;
        postUpload(self);
    }
    changed.notify_all();
}

}  // namespace engine
