/*
 * Queues GET requests and runs them on worker threads that start with the first one queued. send()
 * bundles a request with the current limits and scheduler into a Job, workerLoop() runs it through
 * an HttpTransfer, and deliver() posts the callback and response to the Job's scheduler. One mutex
 * guards the queue, the limits and the dropped callbacks; the stop flag is set under it too, and
 * running transfers poll that flag.
 */
#include "engine/network/HttpClient.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

constexpr int kWorkerCount = 4;

HttpClient*& instanceSlot() {
    static HttpClient* instance = nullptr;
    return instance;
}

std::function<Scheduler*()>& mainThreadScheduler() {
    static std::function<Scheduler*()> scheduler;
    return scheduler;
}

long toMilliseconds(double seconds) {
    // libcurl takes a zero timeout as its default or as no limit, so the result is at least 1:
    // 0.0004 s rounds to 0 and becomes 1 ms, while 1.5 s becomes 1500 ms.
    return std::max(1L, std::lround(seconds * 1000.0));
}

}  // namespace

void HttpClient::setMainThreadScheduler(std::function<Scheduler*()> scheduler) {
    mainThreadScheduler() = std::move(scheduler);
}

HttpClient* HttpClient::getInstance() {
    HttpClient*& slot = instanceSlot();
    if (!slot)
        slot = new HttpClient();
    return slot;
}

void HttpClient::destroyInstance() {
    HttpClient*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that a worker which has just found the queue empty is already
        // waiting when notify_all() comes; otherwise it could miss the wake-up and join() would
        // hang.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    if (!queue_.empty())
        log("HttpClient: dropped %zu queued request(s) at shutdown", queue_.size());
    // Cleared after the joins, when no worker can touch these lists, so the callbacks in them are
    // destroyed on the thread that destroys the client.
    queue_.clear();
    dropped_.clear();
}

void HttpClient::send(HttpRequest request) {
    Job job;
    job.request = std::move(request);
    const auto& scheduler = mainThreadScheduler();
    job.scheduler = scheduler ? scheduler() : nullptr;
    if (offline_)
        return refuseOffline(job);
    if (!job.scheduler && job.request.callback)
        log("HttpClient: no main-thread scheduler set up; the answer to this request will be dropped");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied at the send, so a later setTimeouts() or setMaxBodyBytes() does not change
        // requests already queued.
        job.limits = limits_;
        queue_.push_back(std::move(job));
        startWorkers();
    }
    wake_.notify_one();
}

void HttpClient::downloadToFile(HttpRequest request, const std::string& filePath) {
    request.downloadPath = filePath;
    send(std::move(request));
}

void HttpClient::setTimeouts(double connectSeconds, double readSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    limits_.connectTimeoutMs = toMilliseconds(connectSeconds);
    limits_.totalTimeoutMs = toMilliseconds(readSeconds);
}

double HttpClient::getConnectTimeout() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<double>(limits_.connectTimeoutMs) / 1000.0;
}

double HttpClient::getReadTimeout() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<double>(limits_.totalTimeoutMs) / 1000.0;
}

void HttpClient::setMaxBodyBytes(uint64_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    limits_.maxBodyBytes = bytes;
}

// Workers start with the first request so a game that never goes online runs no threads.
void HttpClient::startWorkers() {
    if (!workers_.empty())
        return;
    for (int i = 0; i < kWorkerCount; ++i)
        workers_.emplace_back([this] { workerLoop(); });
}

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the mutex, so send() and the other workers carry on during the blocking
        // transfer. The transfer refers to job.request, so the job must outlive it.
        HttpTransfer transfer(job.request, job.limits, stopping_);
        deliver(job, transfer.perform());
    }
}

void HttpClient::refuseOffline(Job& job) {
    log("HttpClient: offline, no request for %s", job.request.url.c_str());
    HttpResponse response;
    response.tag = job.request.tag;
    response.errorText = "offline";
    deliver(job, std::move(response));
}

void HttpClient::deliver(Job& job, HttpResponse response) {
    if (!job.request.callback)
        return;
    // Held across both the check and the post: an answer is either posted before stopping_ is set,
    // or its callback goes to dropped_ and is destroyed after the joins rather than on this
    // worker.
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_ || !job.scheduler) {
        dropped_.push_back(std::move(job.request.callback));
        return;
    }
    // The callback moves into the posted function so it is destroyed on the main thread after running.
    job.scheduler->performFunctionInMainThread(
        [callback = std::move(job.request.callback), response = std::move(response)] { callback(response); });
}

}  // namespace engine
