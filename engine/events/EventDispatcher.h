#pragma once

// CONTRACT ONLY: the events module fills in the listener types and dispatching.
namespace engine {

class Node;

class EventDispatcher {
public:
    // Listeners registered with scene-graph priority on `target` (and, if recursive, its subtree).
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
};

}  // namespace engine
