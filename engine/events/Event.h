#pragma once

namespace engine {

class Node;

// Something that happened, handed to the listeners of its kind in dispatch order. Events are plain
// objects the sender owns (usually on its stack); listeners must not keep them past their callback.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    virtual ~Event() = default;

    [[nodiscard]] Type getType() const { return type_; }
    // No further listener receives this event once the current callback returns.
    void stopPropagation() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }
    // The node of the listener being called (null for fixed-priority listeners).
    [[nodiscard]] Node* getCurrentTarget() const { return currentTarget_; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    void setCurrentTarget(Node* target) { currentTarget_ = target; }

    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
