#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of everything that receives events. A listener is registered once with the EventDispatcher,
// either on a node (scene-graph priority: the topmost drawn node hears first) or with a fixed priority.
// The dispatcher keeps it while registered; its state below is the dispatcher's to change.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };

    [[nodiscard]] Type getType() const { return type_; }

    // A new, unregistered, autoreleased listener with the same callbacks and settings; the usual way to
    // put one handler on many nodes.
    [[nodiscard]] virtual EventListener* clone() const = 0;
    // Whether the listener has the callbacks its kind needs; the dispatcher refuses it otherwise.
    [[nodiscard]] virtual bool checkAvailable() const = 0;

    // A disabled listener stays registered but hears nothing. Enabled by default.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Paused with its node (the node left the stage or was paused); fixed-priority listeners never are.
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isRegistered() const { return registered_; }
    // The node it is registered on with scene-graph priority; null when fixed or unregistered.
    [[nodiscard]] Node* getAssociatedNode() const { return node_; }
    // The fixed priority it is registered with; 0 for scene-graph priority or when unregistered.
    [[nodiscard]] int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace engine
