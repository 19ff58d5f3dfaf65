#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A small pool of threads that stays up for the renderer's life: run() hands out task numbers to the
// workers and the calling thread until all are done. Tasks must not depend on one another's order.
class RasterWorkers {
public:
    // `threads` helpers besides the caller (0: the caller does everything).
    explicit RasterWorkers(int threads);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Calls `task(i)` once for every i in [0, count), spread over the threads; returns when all are done.
    void run(int count, const std::function<void(int)>& task);
    // Threads that take part in run(), the caller included.
    [[nodiscard]] int getThreadCount() const { return static_cast<int>(threads_.size()) + 1; }

    // What the machine offers for drawing, leaving a core to the rest of the program.
    [[nodiscard]] static int defaultHelperCount();

private:
    void work();
    void takeTasks();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;  // helpers still inside the current run
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
