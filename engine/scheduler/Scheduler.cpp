/*
 * Keeps per-frame updates and interval timers in two vectors and calls them from update, after
 * functions other threads have posted. Removing only sets a flag: the loops skip flagged entries,
 * and collectRemoved erases them once the loops are done. Entries added while updating_ is set are
 * marked new and sit out the rest of that frame. Pausing belongs to the target, so one mark
 * silences both its update and its timers. Only posted_ and wakeUp_ are guarded by the mutex;
 * everything else must be used from the thread that runs update.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(ScheduleCallback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    for (Timer& timer : timers_) {
        if (!timer.removed && timer.target == target && timer.key == key) {
            // The time already accumulated stays. With the delay over, a timer 0.5 s into a 1 s
            // interval that is changed to 0.2 s is overdue and fires at its next step.
            timer.interval = interval;
            return;
        }
    }
    Timer timer;
    timer.target = target;
    timer.key = key;
    timer.callback = std::move(callback);
    timer.interval = interval;
    timer.delay = delay;
    timer.repeat = repeat;
    // Without a delay the first call comes after one interval; with one, it comes when the delay
    // ends, with no interval added. Delay 2 and interval 1 give calls at 2, 3 and 4 s.
    timer.delayDone = delay <= 0.f;
    // Outside an update this is false, so the timer takes part in the very next one.
    timer.isNew = updating_;
    timers_.push_back(std::move(timer));
    // This pauses the whole target, including timers and updates it registered earlier.
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (Timer& timer : timers_) {
        if (timer.target == target && timer.key == key) {
            // Flagged rather than erased, because a callback may call this while runTimers is
            // walking the vector by index, and erasing would shift the entries after it.
            timer.removed = true;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.removed && t.target == target && t.key == key; });
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, ScheduleCallback callback) {
    for (UpdateEntry& entry : updates_) {
        if (!entry.removed && entry.target == target) {
            entry.callback = std::move(callback);
            entry.priority = priority;
            return;
        }
    }
    UpdateEntry entry{target, priority, std::move(callback), false, updating_};
    // Stable by priority: a new entry goes after every entry of equal or lower priority.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const UpdateEntry& e) { return p < e.priority; });
    updates_.insert(position, std::move(entry));
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) {
            entry.removed = true;
        }
    }
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const UpdateEntry& e) { return !e.removed && e.target == target; });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    unscheduleUpdate(target);
    for (Timer& timer : timers_) {
        if (timer.target == target) {
            timer.removed = true;
        }
    }
    // The pause mark goes too; otherwise anything scheduled later for the same address would start
    // out paused.
    pausedTargets_.erase(target);
}

void Scheduler::pauseTarget(void* target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(function));
    // The wake-up runs with postedMutex_ held, so it must not post a function or call setWakeUp
    // itself: std::mutex is not recursive.
    if (wakeUp_)
        wakeUp_();
}

void Scheduler::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard<std::mutex> lock(postedMutex_);
    wakeUp_ = std::move(wakeUp);
}

float Scheduler::getSecondsUntilDue(const void* exceptUpdateOf) {
    {
        // The lock is released before the updates and timers are read, as it covers only the
        // posted functions.
        std::lock_guard<std::mutex> lock(postedMutex_);
        if (!posted_.empty())
            return 0.f;
    }
    const auto active = [this, exceptUpdateOf](const UpdateEntry& e) { return isActive(e, exceptUpdateOf); };
    if (std::any_of(updates_.begin(), updates_.end(), active))
        return 0.f;
    // Stays infinite when there are no timers, or when all of them are removed or paused.
    float soonest = std::numeric_limits<float>::infinity();
    for (const Timer& timer : timers_)
        soonest = std::min(soonest, secondsUntilCalled(timer));
    return soonest;
}

bool Scheduler::isActive(const UpdateEntry& entry, const void* exceptUpdateOf) const {
    return !entry.removed && entry.target != exceptUpdateOf && !isTargetPaused(entry.target);
}

float Scheduler::secondsUntilCalled(const Timer& timer) const {
    if (timer.removed || isTargetPaused(timer.target))
        return std::numeric_limits<float>::infinity();
    const float due = timer.delayDone ? timer.interval : timer.delay;
    // The accumulated time can exceed what is due, for instance after the interval was shortened;
    // such a timer counts as due now, not in negative time.
    const float left = std::max(0.f, due - timer.accumulated);
    // Timers count scaled time, the caller waits in clock time: 1 s left at scale 2 is 0.5 s of
    // waiting. At scale 0 timers stand still, hence infinity.
    return timeScale_ > 0.f ? left / timeScale_ : std::numeric_limits<float>::infinity();
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // Set before the posted functions run, so what they schedule also waits for the next frame.
    // The two loops below release the entries that were added during the previous update.
    updating_ = true;
    for (UpdateEntry& entry : updates_)
        entry.isNew = false;
    for (Timer& timer : timers_)
        timer.isNew = false;
    runPostedFunctions();
    runUpdates(dt);
    runTimers(dt);
    updating_ = false;
    collectRemoved();
}

void Scheduler::runPostedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Taking the whole list under the lock and running it outside lets a function post another
        // without deadlock; the new one waits for the next update.
        functions.swap(posted_);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::runUpdates(float dt) {
    // Index loop: callbacks may add entries (which wait for the next frame) and reallocate the vector.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].isNew || isTargetPaused(updates_[i].target)) {
            continue;
        }
        // A copy, because the callback may replace its own entry's callback or make the vector
        // reallocate while it is still running.
        ScheduleCallback callback = updates_[i].callback;
        callback(dt);
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].removed || timers_[i].isNew || isTargetPaused(timers_[i].target)) {
            continue;
        }
        stepTimer(timers_[i], dt);
    }
}

void Scheduler::stepTimer(Timer& timerRef, float dt) {
    const std::size_t index = static_cast<std::size_t>(&timerRef - timers_.data());
    timers_[index].accumulated += dt;
    timers_[index].elapsedSinceCall += dt;
    Timer& timer = timers_[index];
    const float due = timer.delayDone ? timer.interval : timer.delay;
    // The small tolerance keeps rounding in the summed frame times from delaying a call by a whole
    // frame.
    if (timer.accumulated + 1e-6f < due) {
        return;
    }
    // Keep the remainder so a 0.033 s timer stays on its grid, but never fire twice in one frame.
    timer.accumulated = due > 0.f ? std::min(timer.accumulated - due, timer.interval) : 0.f;
    timer.delayDone = true;
    // Not the same as the accumulated time: this is the full time since the last call, so a late
    // call reports its lateness. With interval 0.1 and a 0.35 s frame the callback gets 0.35,
    // while accumulated is capped at 0.1 and the timer fires again next frame.
    const float elapsed = timer.elapsedSinceCall;
    timer.elapsedSinceCall = 0.f;
    ++timer.timesCalled;
    // With repeat 2, the third call makes timesCalled 3, which exceeds 2, and is the last.
    const bool last = timer.repeat != kRepeatForever && timer.timesCalled > timer.repeat;
    if (last) {
        // Flagged before the call, so the callback already sees the key as free and can schedule
        // it again as a new timer.
        timer.removed = true;
    }
    // Copied for the same reason as in runUpdates. The callback may add timers and leave the
    // reference dangling, so nothing may touch it after the call.
    ScheduleCallback callback = timer.callback;
    callback(elapsed);
}

void Scheduler::collectRemoved() {
    updates_.erase(
        std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.removed; }),
        updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
}

}  // namespace engine
