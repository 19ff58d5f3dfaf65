#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

using ScheduleCallback = std::function<void(float elapsedSeconds)>;

// Runs per-frame updates and interval timers. Order inside one `update(dt)`:
//   1. functions posted from other threads (HTTP responses, host callbacks), in posting order;
//   2. per-frame updates, lowest priority first (the action manager runs at `kSystemPriority`),
//      equal priorities in registration order;
//   3. interval timers, in registration order.
// Paused targets are skipped. Entries added during an update start with the next frame; removed ones
// stop at once.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();
    static constexpr int kSystemPriority = std::numeric_limits<int>::min();

    // Calls `callback` every `interval` seconds (0: every frame) after `delay`, `repeat + 1` times in all
    // (kRepeatForever: until unscheduled). The callback receives the time since its previous call.
    // Scheduling an existing (target, key) only changes its interval.
    void schedule(ScheduleCallback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(ScheduleCallback callback, void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0.f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    [[nodiscard]] bool isScheduled(const std::string& key, const void* target) const;

    // Calls `callback(dt)` once per frame until `unscheduleUpdate(target)`.
    void scheduleUpdate(void* target, int priority, bool paused, ScheduleCallback callback);
    void unscheduleUpdate(void* target);
    [[nodiscard]] bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(void* target);
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    // Thread-safe: runs `function` on the main thread at the start of the next update.
    void performFunctionInMainThread(std::function<void()> function);
    // Called on the posting thread after each performFunctionInMainThread, so that a loop waiting for
    // the next due time wakes up; empty for none.
    void setWakeUp(std::function<void()> wakeUp);

    // Seconds of the clock (the time scale undone) until an update would call anything but the per-frame
    // update of `exceptUpdateOf`: 0 when a per-frame update or a posted function waits, infinity when
    // nothing is scheduled. Paused targets wait for nothing.
    [[nodiscard]] float getSecondsUntilDue(const void* exceptUpdateOf);

    // Advances every entry by dt seconds (after the time scale).
    void update(float dt);
    void setTimeScale(float scale) { timeScale_ = scale; }
    [[nodiscard]] float getTimeScale() const { return timeScale_; }

private:
    struct Timer {
        void* target = nullptr;
        std::string key;
        ScheduleCallback callback;
        float interval = 0.f;
        float delay = 0.f;
        unsigned repeat = kRepeatForever;
        unsigned timesCalled = 0;
        float elapsedSinceCall = 0.f;
        float accumulated = 0.f;
        bool delayDone = false;
        bool removed = false;
        bool isNew = true;
    };
    struct UpdateEntry {
        void* target = nullptr;
        int priority = 0;
        ScheduleCallback callback;
        bool removed = false;
        bool isNew = true;
    };

    void runPostedFunctions();
    void runUpdates(float dt);
    void runTimers(float dt);
    void stepTimer(Timer& timer, float dt);
    [[nodiscard]] bool isActive(const UpdateEntry& entry, const void* exceptUpdateOf) const;
    [[nodiscard]] float secondsUntilCalled(const Timer& timer) const;
    void collectRemoved();

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::unordered_set<const void*> pausedTargets_;
    float timeScale_ = 1.f;
    bool updating_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wakeUp_;
};

}  // namespace engine
