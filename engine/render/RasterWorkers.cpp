/*
 * Spreads numbered tasks over waiting threads and the caller. run() publishes the task under the
 * mutex, raises the generation to wake the helpers, takes numbers from the shared counter beside
 * them, and returns once every helper has reported back.
 */
#include "engine/render/RasterWorkers.h"

#include <algorithm>

namespace engine {
namespace {

// Past this many threads a frame's bands get too thin to pay for waking them.
constexpr int kMostHelpers = 11;

}  // namespace

RasterWorkers::RasterWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

RasterWorkers::~RasterWorkers() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so a helper about to sleep cannot miss it.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

int RasterWorkers::defaultHelperCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0 when unknown; the clamp turns the resulting -1 into 0
    // helpers.
    return std::clamp(cores - 1, 0, kMostHelpers);
}

void RasterWorkers::run(int count, const std::function<void(int)>& task) {
    if (count <= 0)
        return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        task_ = &task;
        count_ = count;
        next_.store(0);
        busy_ = static_cast<int>(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    takeTasks();
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits even for helpers that got no number: none may still read task_ or count_ when the next
    // run changes them.
    done_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
}

void RasterWorkers::takeTasks() {
    // fetch_add gives each number to one thread; numbers from count_ up end the loop.
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1))
        (*task_)(i);
}

void RasterWorkers::work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Comparing generations keeps a helper from joining the same run twice or starting on
            // a spurious wake.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
        }
        takeTasks();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

}  // namespace engine
