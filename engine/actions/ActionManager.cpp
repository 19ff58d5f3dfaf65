/*
 * Keeps one entry per target with its list of actions and steps them from update(). Adding an
 * action retains it and, for a new entry, the node; removing one releases it at once but only
 * nulls its slot. Loops that step or release actions hold busy_ above 0, and sweep() compacts the
 * lists and releases nodes only once it is back at 0, so a callback may add or remove actions in
 * the middle of a loop.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Holds the manager busy for a scope, so nested calls only mark what they remove.
class BusyScope {
public:
    // A count and not a flag, so a nested scope ending leaves the outer loop still marked: 1, 2,
    // 1, 0.
    explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
    ~BusyScope() { --busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& busy_;
};

}  // namespace

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    for (const std::unique_ptr<TargetEntry>& entry : targets_) {
        if (entry->target == target)
            return entry.get();
    }
    return nullptr;
}

bool ActionManager::isRunning(const Action* action) const {
    return std::any_of(targets_.begin(), targets_.end(), [action](const std::unique_ptr<TargetEntry>& entry) {
        return std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end();
    });
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    if (isRunning(action)) {
        log("ActionManager: the action is running already; not started again");
        return;
    }
    TargetEntry* entry = find(target);
    if (!entry) {
        target->retain();
        // `paused` counts only for a new entry; a target that has one keeps its present state. An
        // entry whose actions were all removed during a running loop is still found above and
        // reused, together with its retain on the node.
        targets_.push_back(std::make_unique<TargetEntry>(TargetEntry{target, {}, paused}));
        entry = targets_.back().get();
    }
    // Stored before it starts, so isRunning() already finds the action if its start calls back
    // into the manager.
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(TargetEntry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    // Emptied before the release, so a destructor that calls back in no longer finds this action.
    entry.actions[index] = nullptr;
    // May free the action and whatever its callbacks held; the null slot keeps every loop's place.
    action->release();
}

template <class Match>
void ActionManager::removeFrom(TargetEntry* entry, Match match, bool onlyFirst) {
    if (!entry)
        return;
    {
        const BusyScope busy(busy_);
        // The size is read again on each pass, so an action that a release adds to this entry is
        // tested as well.
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i] && match(*entry->actions[i])) {
                removeAt(*entry, i);
                if (onlyFirst)
                    break;
            }
        }
    }
    // Outside the scope above, because sweep() does nothing while busy_ is above 0. When the
    // removal comes from inside update(), the count is still 1 here and update() sweeps at its
    // end.
    sweep();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    for (const std::unique_ptr<TargetEntry>& entry : targets_) {
        if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
            removeFrom(
                entry.get(), [action](const Action& a) { return &a == action; }, true);
            // The sweep in removeFrom() may have erased entries from targets_, which invalidates
            // this loop's iterators, so the loop must not go on.
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeFrom(
        find(target), [tag](const Action& a) { return a.getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeFrom(
        find(target), [tag](const Action& a) { return a.getTag() == tag; }, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeFrom(
        find(target), [](const Action&) { return true; }, false);
}

// An action that a release adds to an entry the loop has already passed survives this call, and
// its entry stays through the sweep.
void ActionManager::removeAllActions() {
    {
        const BusyScope busy(busy_);
        // By index: releasing an action may start actions on new targets.
        for (std::size_t t = 0; t < targets_.size(); ++t) {
            TargetEntry& entry = *targets_[t];
            for (std::size_t i = 0; i < entry.actions.size(); ++i) {
                if (entry.actions[i])
                    removeAt(entry, i);
            }
        }
    }
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry)
        return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag)
            return action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* entry = find(target);
    if (!entry)
        return 0;
    // Slots emptied since the last sweep are still in the vector, so its size would count too
    // many: two actions around a null slot give 2, not 3.
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Action* a) { return a != nullptr; }));
}

// Without an entry the pause is not remembered: a later addAction() goes by its own `paused`
// argument.
void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target))
        entry->paused = false;
}

bool ActionManager::hasRunningActions() const {
    return std::any_of(targets_.begin(), targets_.end(), [](const std::unique_ptr<TargetEntry>& entry) {
        return !entry->paused &&
               std::any_of(entry->actions.begin(), entry->actions.end(), [](const Action* a) { return a; });
    });
}

void ActionManager::update(float dt) {
    {
        const BusyScope busy(busy_);
        // Targets that get their first action during this frame start with the next one.
        const std::size_t targetCount = targets_.size();
        // Entries are erased only in a sweep, which waits for busy_ to reach 0, so every index
        // below the count stays valid even if callbacks remove actions.
        for (std::size_t t = 0; t < targetCount; ++t) {
            if (!targets_[t]->paused)
                stepTarget(*targets_[t], dt);
        }
    }
    sweep();
}

void ActionManager::stepTarget(TargetEntry& entry, float dt) {
    // Actions added during this frame start with the next one.
    const std::size_t actionCount = entry.actions.size();
    for (std::size_t i = 0; i < actionCount; ++i) {
        Action* action = entry.actions[i];
        if (!action)
            continue;
        // Held for the step: a callback inside it may remove this very action.
        RefPtr<Action> holder(action);
        // An action stopped by hand has no target left to step.
        if (action->getTarget())
            action->step(dt);
        // The slot is null if the step removed this action, and its reference is already released
        // then. An action left without a target is dropped without another stop(). This comes
        // before the pause check, so an action that ends and pauses its target in the same step is
        // still removed.
        if (entry.actions[i] == action && (!action->getTarget() || action->isDone())) {
            if (action->getTarget())
                action->stop();
            removeAt(entry, i);
        }
        // A callback paused the target: the rest of its actions wait with it.
        if (entry.paused)
            return;
    }
}

void ActionManager::sweep() {
    if (busy_ > 0)
        return;
    // The nodes are noted before their entries go, since the entry holds the pointer to release.
    // The list is local, so a sweep started by a node's destructor works on its own list and
    // cannot release a node twice.
    std::vector<Node*> released;
    for (const std::unique_ptr<TargetEntry>& entry : targets_) {
        std::erase(entry->actions, nullptr);
        if (entry->actions.empty())
            released.push_back(entry->target);
    }
    std::erase_if(targets_, [](const std::unique_ptr<TargetEntry>& entry) { return entry->actions.empty(); });
    // Releasing may free a node whose destructor calls back into this manager: done last.
    for (Node* node : released)
        node->release();
}

}  // namespace engine
