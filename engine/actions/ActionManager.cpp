#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) {
    for (TargetEntry& entry : targets_) {
        if (entry.target == target)
            return &entry;
    }
    return nullptr;
}

const ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    for (const TargetEntry& entry : targets_) {
        if (entry.target == target)
            return &entry;
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    TargetEntry* entry = find(target);
    if (!entry) {
        target->retain();
        targets_.push_back(TargetEntry{target, {}, paused});
        entry = &targets_.back();
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(TargetEntry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    if (updating_) {
        // Keep the slot so the running loop's indexes stay valid; swept after the frame.
        entry.actions[index] = nullptr;
    } else {
        entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    for (TargetEntry& entry : targets_) {
        for (std::size_t i = 0; i < entry.actions.size(); ++i) {
            if (entry.actions[i] == action) {
                removeAt(entry, i);
                dropEmptyTargets();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            break;
        }
    }
    dropEmptyTargets();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry)
        return;
    for (std::size_t i = entry->actions.size(); i-- > 0;) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
        }
    }
    dropEmptyTargets();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry)
        return;
    for (std::size_t i = entry->actions.size(); i-- > 0;) {
        if (entry->actions[i])
            removeAt(*entry, i);
    }
    dropEmptyTargets();
}

void ActionManager::removeAllActions() {
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        for (std::size_t i = targets_[t].actions.size(); i-- > 0;) {
            if (targets_[t].actions[i])
                removeAt(targets_[t], i);
        }
    }
    dropEmptyTargets();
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
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target))
        entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Index loops: actions may start new actions (appended, run from the next frame on) or remove others.
    const std::size_t targetCount = targets_.size();
    for (std::size_t t = 0; t < targetCount && t < targets_.size(); ++t) {
        if (targets_[t].paused)
            continue;
        const std::size_t actionCount = targets_[t].actions.size();
        for (std::size_t i = 0; i < actionCount && i < targets_[t].actions.size(); ++i) {
            Action* action = targets_[t].actions[i];
            if (!action)
                continue;
            action->retain();
            action->step(dt);
            if (action->isDone() && targets_[t].actions[i] == action) {
                action->stop();
                removeAt(targets_[t], i);
            }
            action->release();
            if (targets_[t].paused)
                break;
        }
    }
    updating_ = false;
    dropEmptyTargets();
}

void ActionManager::dropEmptyTargets() {
    if (updating_)
        return;
    for (TargetEntry& entry : targets_) {
        entry.actions.erase(std::remove(entry.actions.begin(), entry.actions.end(), nullptr),
                            entry.actions.end());
    }
    std::vector<Node*> released;
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [&](const TargetEntry& e) {
                                      if (!e.actions.empty())
                                          return false;
                                      released.push_back(e.target);
                                      return true;
                                  }),
                   targets_.end());
    // Releasing may delete a node whose cleanup calls back into this manager: do it last.
    for (Node* node : released)
        node->release();
}

}  // namespace engine
