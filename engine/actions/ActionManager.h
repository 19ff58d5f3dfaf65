#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame (scheduled by the director at the system priority).
// Each target's actions run in the order they were added; a paused target's actions wait.
// Any call may come from inside an action's step (a callback stopping actions, removing nodes, starting
// new actions) or from a destructor that runs while actions are being released: removed actions are
// skipped at once, added ones run from the next frame, and no node is freed before the frame's
// actions are done with it.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target`; both are retained until the action ends or is removed. An action that
    // is running already is refused with a log line (it has one target and one clock).
    void addAction(Action* action, Node* target, bool paused);
    // Removal never calls the action's stop(): it leaves the target as it is at that moment.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Whether the next update steps any action (paused targets' actions wait).
    [[nodiscard]] bool hasRunningActions() const;

    void update(float dt);

private:
    struct TargetEntry {
        Node* target = nullptr;
        // A removed action leaves a null slot until the sweep, so running loops keep their places.
        std::vector<Action*> actions;
        bool paused = false;
    };

    [[nodiscard]] TargetEntry* find(const Node* target) const;
    [[nodiscard]] bool isRunning(const Action* action) const;
    void stepTarget(TargetEntry& entry, float dt);
    // Removes the actions of `entry` that `match` picks (all when `onlyFirst` is false).
    template <class Match>
    void removeFrom(TargetEntry* entry, Match match, bool onlyFirst);
    void removeAt(TargetEntry& entry, std::size_t index);
    // Drops the null slots and the targets left without actions once no loop is running.
    void sweep();

    // Targets in the order they first got an action, so a frame's order is reproducible. Entries are
    // heap-held so a loop's reference survives targets added meanwhile.
    std::vector<std::unique_ptr<TargetEntry>> targets_;
    // Loops running over targets_ (the frame's update, removals releasing actions); the sweep waits for 0.
    int busy_ = 0;
};

}  // namespace engine
