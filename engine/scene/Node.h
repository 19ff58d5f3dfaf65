#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class PhysicsBody;
class Renderer;

// The unit of the scene graph. A node has a transform (position of its anchor point in the parent,
// scale, rotation and skew in degrees, clockwise positive), a content size, colour and opacity, and owns
// its children. Notifications from the engine: onEnter, onExit, update(dt), and touch/custom listeners.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    [[nodiscard]] static Node* create();
    ~Node() override;

    virtual bool init() { return true; }

    // --- Identity -----------------------------------------------------------------------------------
    // The class name reported by `dump` (the dynamic type's name without namespace).
    [[nodiscard]] virtual std::string getClassName() const;
    [[nodiscard]] int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // --- Transform ----------------------------------------------------------------------------------
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Position as a fraction of the parent's content size (0.5, 0.5 is the parent's centre).
    void setNormalizedPosition(const Vec2& normalized);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    // The anchor in points: anchor × content size.
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    [[nodiscard]] const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    [[nodiscard]] float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    [[nodiscard]] float getSkewX() const { return skewX_; }
    [[nodiscard]] float getSkewY() const { return skewY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    // When true (layers, scenes) the node's origin, not its anchor, sits at its position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    [[nodiscard]] AffineTransform getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    [[nodiscard]] Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle transformed into the parent's space (axis-aligned bounds).
    [[nodiscard]] Rect getBoundingBox() const;

    // --- Appearance ---------------------------------------------------------------------------------
    [[nodiscard]] bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] uint8_t getOpacity() const { return realOpacity_; }
    [[nodiscard]] uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(uint8_t opacity);
    [[nodiscard]] const Color3B& getColor() const { return realColor_; }
    [[nodiscard]] const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setColor(const Color3B& color);
    // With cascading on, children multiply their opacity (colour) by this node's displayed one.
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    [[nodiscard]] bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- Tree ---------------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Removes `child`; with cleanup its actions, schedules and listeners are stopped too.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return children_; }
    [[nodiscard]] std::size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getParent() const { return parent_; }

    // --- Drawing order ------------------------------------------------------------------------------
    [[nodiscard]] int getLocalZOrder() const { return localZOrder_; }
    // Children draw by local z-order; equal values keep the order they were added in.
    virtual void setLocalZOrder(int z);
    void reorderChild(Node* child, int localZOrder);
    [[nodiscard]] float getGlobalZOrder() const { return globalZOrder_; }
    // Scene-wide order: everything with a higher global z draws later, whatever the tree.
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    // Sorts children by (local z, order of arrival) if anything changed.
    void sortAllChildren();

    // --- Life cycle ---------------------------------------------------------------------------------
    [[nodiscard]] bool isRunning() const { return running_; }
    // The node joined the running scene: its schedules, actions and listeners resume.
    virtual void onEnter();
    // Called after a transition into the node's scene ends.
    virtual void onEnterTransitionDidFinish();
    // Called when a transition out of the node's scene starts.
    virtual void onExitTransitionDidStart();
    // The node left the running scene: its schedules, actions and listeners pause.
    virtual void onExit();
    // Stops actions and schedules and removes listeners, of this node and all its children.
    virtual void cleanup();

    // --- Actions ------------------------------------------------------------------------------------
    // Runs `action` on this node; returns it. The node and the action are kept until the action ends.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // --- Schedules ----------------------------------------------------------------------------------
    // Calls update(dt) every frame while the node runs.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses (resumes) this node's schedules, actions and listeners; children are not affected.
    virtual void pause();
    virtual void resume();
    virtual void update(float dt);

    // --- Rendering ----------------------------------------------------------------------------------
    // Walks this subtree: children below z 0, this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Queues this node's own drawing with its world transform; a plain node draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform);

    // --- Physics ------------------------------------------------------------------------------------
    // Attaches `body` (null detaches the current one); it is in the physics world of the node's scene
    // while the node is on stage there. PhysicsBody tells which of the two moves the other.
    void setPhysicsBody(PhysicsBody* body);
    [[nodiscard]] PhysicsBody* getPhysicsBody() const { return physicsBody_.get(); }

    // --- Engine services ----------------------------------------------------------------------------
    [[nodiscard]] Scheduler* getScheduler() const { return scheduler_; }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_; }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

protected:
    Node();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

    // Invalidates the cached transform after a geometry change.
    void markTransformDirty() { transformDirty_ = true; }
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::ptrdiff_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    float skewX_ = 0.f;
    float skewY_ = 0.f;
    bool ignoreAnchorPointForPosition_ = false;

    bool visible_ = true;
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    float globalZOrder_ = 0.f;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool reorderChildDirty_ = false;
    bool running_ = false;

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;

private:
    RefPtr<PhysicsBody> physicsBody_;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

}  // namespace engine
