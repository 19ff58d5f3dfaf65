#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame (scheduled by the director at the system priority).
// Each target's actions run in the order they were added; a paused target's actions wait.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target`; both are retained until the action ends or is removed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
    };

    TargetEntry* find(const Node* target);
    [[nodiscard]] const TargetEntry* find(const Node* target) const;
    void removeAt(TargetEntry& entry, std::size_t index);
    void dropEmptyTargets();

    // Targets in the order they first got an action, so a frame's order is reproducible.
    std::vector<TargetEntry> targets_;
    bool updating_ = false;
};

}  // namespace engine
