#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpTransfer.h"

namespace engine {

class Scheduler;

// Asynchronous GETs on a few worker threads. Call from the main thread; each request's callback runs
// on the main thread during the frame after its transfer ends (through the main-thread scheduler).
// Destroy the client before that scheduler's owner: a finished transfer hands its answer to it.
class HttpClient {
public:
    // Where answers go back to the main thread; asked at each send. Set up with the director (the
    // client sits below it and must not reach up for it). A request sent without one still runs, but its
    // answer is dropped, with a log line at the send.
    static void setMainThreadScheduler(std::function<Scheduler*()> scheduler);

    // The one client, created on first use.
    static HttpClient* getInstance();
    // Cancels transfers in flight, joins the workers and drops queued requests: their callbacks never run.
    static void destroyInstance();

    // Queues a GET of request.url; the callback (if any) gets the answer next frame after it ends.
    void send(HttpRequest request);
    // Queues a GET whose body streams into `filePath` (its folder must exist); the answer carries the
    // file's size and SHA-256, and a failed transfer leaves no file behind.
    void downloadToFile(HttpRequest request, const std::string& filePath);

    // Seconds allowed to connect, and for the whole transfer; applies to requests sent afterwards.
    void setTimeouts(double connectSeconds, double readSeconds);
    // The seconds set last (10 and 30 at start).
    [[nodiscard]] double getConnectTimeout() const;
    [[nodiscard]] double getReadTimeout() const;
    // Offline, every request fails on the next frame ("offline") and no connection is ever opened.
    void setOffline(bool offline) { offline_ = offline; }
    [[nodiscard]] bool isOffline() const { return offline_; }
    // The most body bytes a request accepts unless it sets its own cap (64 MiB at start).
    void setMaxBodyBytes(uint64_t bytes);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job {
        HttpRequest request;
        TransferLimits limits;
        Scheduler* scheduler = nullptr;
    };

    HttpClient();
    ~HttpClient();
    void startWorkers();
    void workerLoop();
    void deliver(Job& job, HttpResponse response);
    void refuseOffline(Job& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::thread> workers_;
    // Callbacks of transfers cut short by shutdown: destroyed on the main thread, like all others.
    std::vector<HttpCallback> dropped_;
    std::atomic<bool> stopping_{false};
    bool offline_ = false;
    TransferLimits limits_;
};

}  // namespace engine
