/*
 * Implements the scene graph: a node retains its children, caches its local transform and keeps
 * both its own and its displayed colour and opacity. Geometry setters only mark the transform
 * dirty and the next getNodeToParentTransform rebuilds it, while colour and opacity changes are
 * pushed down the tree at once. Adding a child to a running node sends it the enter notifications
 * and removing it sends the exit ones, which resume or pause its schedules, actions and listeners
 * in the services fetched from the Director. visit then walks the tree in z-order, handing each
 * child the accumulated world transform.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// Numbers start at 1 and rise across all nodes, so of two siblings the one with the larger number
// was added or reordered later.
unsigned nextOrderOfArrival() {
    static unsigned counter = 0;
    return ++counter;
}

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

// The service pointers are fetched once and used up to the destructor, so the services must exist
// before the first node and outlive the last.
Node::Node() {
    Director* director = Director::getInstance();
    scheduler_ = director->getScheduler();
    actionManager_ = director->getActionManager();
    eventDispatcher_ = director->getEventDispatcher();
    orderOfArrival_ = nextOrderOfArrival();
}

Node::~Node() {
    // The body can outlive the node through other references, so it has to let go of the node
    // here.
    if (physicsBody_)
        physicsBody_->detach();
    for (Node* child : children_) {
        // A child retained elsewhere lives on, so its parent pointer is cleared before the
        // release, which may delete it.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // Nothing may call back into a dead node.
    scheduler_->unscheduleAllForTarget(this);
    actionManager_->removeAllActionsFromTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
}

std::string Node::getClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "engine::LayerColor" becomes "LayerColor"; a name
    // without a namespace is returned whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// --- Transform ------------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

// The fraction is turned into a position once and not stored, so a later resize of the parent does
// not move the node. For example (0.5, 0.25) in a 400 × 200 parent gives (200, 50). Without a
// parent the visible size is used.
void Node::setNormalizedPosition(const Vec2& normalized) {
    const Size parentSize = parent_ ? parent_->getContentSize() : Director::getInstance()->getVisibleSize();
    setPosition(Vec2(normalized.x * parentSize.width, normalized.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor in points depends on the size, so the cached transform is stale after a resize.
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    // Goes through the virtual per-axis setters, so a subclass that overrides them sees both
    // values.
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    // The cache fields are mutable so that this const getter can refresh them. A geometry change
    // that skips markTransformDirty would keep returning the old matrix.
    if (!transformDirty_) {
        return transform_;
    }
    // parent ← translate(position) · rotate(clockwise) · scale · skew · translate(−anchor)
    const Vec2 anchor = getAnchorPointInPoints();
    const float radians = degreesToRadians(rotation_);
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    // Positive degrees turn clockwise with y up: at 90° and scale 1 the point (1, 0) goes to (0,
    // -1).
    AffineTransform rotateScale{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, 0.f, 0.f};
    if (skewX_ != 0.f || skewY_ != 0.f) {
        const AffineTransform skew{
            1.f, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1.f, 0.f, 0.f};
        // Skew acts on points before scale and rotation do; the usual unskewed node is spared the
        // tangents and the extra product.
        rotateScale = rotateScale.after(skew);
    }
    const AffineTransform fromAnchor{1.f, 0.f, 0.f, 1.f, -anchor.x, -anchor.y};
    // Moving the anchor to the origin first makes it the fixed point of the skew, scale and
    // rotation.
    AffineTransform local = rotateScale.after(fromAnchor);
    // With size 100 × 50, anchor (0.5, 0.5), position (10, 20) and no rotation or scale, the
    // node's origin lands at (-40, -5). When the anchor is ignored, adding it back cancels the
    // shift and the origin lands at (10, 20).
    local.tx += position_.x + (ignoreAnchorPointForPosition_ ? anchor.x : 0.f);
    local.ty += position_.y + (ignoreAnchorPointForPosition_ ? anchor.y : 0.f);
    transform_ = local;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    // Starts with the node's own transform and wraps each ancestor's around it up to the root. The
    // product is not cached, so the cost grows with depth on every call.
    AffineTransform world = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        world = p->getNodeToParentTransform().after(world);
    }
    return world;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The anchor is subtracted after the conversion, in node units, so the anchor point itself
    // maps to (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

// --- Appearance -----------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    // A missing parent or one that does not cascade counts as fully opaque, which leaves the
    // node's own opacity unchanged.
    const uint8_t parentOpacity =
        (parent_ && parent_->isCascadeOpacityEnabled()) ? parent_->getDisplayedOpacity() : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed in int, so it cannot overflow, and the division rounds down: 128
    // under a parent at 128 gives 16384 / 255 = 64. Full opacity on both sides stays 255.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    // The push stops at a node that does not cascade, since its children do not depend on its
    // displayed value.
    if (cascadeOpacity_) {
        for (Node* child : children_)
            child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    const Color3B parentColor =
        (parent_ && parent_->isCascadeColorEnabled()) ? parent_->getDisplayedColor() : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled on its own, so a white parent leaves the colour as it is, and 200
    // under 100 gives 78.
    displayedColor_ = Color3B{static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255)};
    if (cascadeColor_) {
        for (Node* child : children_)
            child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // The children are updated directly because updateDisplayedOpacity skips them once cascading
    // is off. Passing 255 then gives them back their own opacity.
    for (Node* child : children_)
        child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    for (Node* child : children_)
        child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- Tree -----------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z-order the child already has; the 0 for a null child is a filler, as the next
    // overload rejects null.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    // A child that already has a parent is ignored, not moved: remove it from the old parent
    // first.
    if (!child || child->parent_ || child == this) {
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child)
        child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child)
        child->setName(name);
    addChild(child, localZOrder);
}

// Expects a non-null child without a parent, as addChild checks. The new child goes to the end of
// the list, and the dirty flag leaves sorting to the next sortAllChildren.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    reorderChildDirty_ = true;
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    if (running_) {
        // Comes last so that the child's onEnter finds its parent, z-order and displayed colour
        // already set. Both notifications are sent together, as the parent is already on stage.
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Notifies the child while it is still linked and retained, so its exit and cleanup code can reach
// the parent. index must still be the child's place when erase runs, so those callbacks must not
// shift the parent's list. The release comes last because it may delete the child.
void Node::detachChild(Node* child, std::ptrdiff_t index, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    children_.erase(children_.begin() + index);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    // The search compares pointers only, so null or a node that is not a direct child changes
    // nothing.
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        detachChild(child, found - children_.begin(), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) {
        // Taking children from the back means that erase has no later elements to move.
        detachChild(children_.back(), static_cast<std::ptrdiff_t>(children_.size() - 1), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so the node can be deleted by this call and must not
    // be used afterwards unless retained elsewhere.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only and returns the first match in list order, so with duplicate
    // tags the result can change after a sort.
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

// --- Drawing order --------------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // The parent has to know of the change to sort again; without a parent, storing the value
        // is enough.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this)
        return;
    child->localZOrder_ = localZOrder;
    // A fresh number places the child after siblings of equal z, even when its z has not changed.
    child->orderOfArrival_ = nextOrderOfArrival();
    reorderChildDirty_ = true;
}

void Node::sortAllChildren() {
    if (!reorderChildDirty_)
        return;
    // Children given as (z, arrival) (0, 5), (-1, 9), (0, 3) end up as (-1, 9), (0, 3), (0, 5).
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderChildDirty_ = false;
}

// --- Life cycle -----------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are told: a child added during the loop is entered by insertChild
    // and is not in the snapshot, so it enters once.
    running_ = true;
    // Children may be removed by their own onEnter: iterate over a retained snapshot.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) {
        // Skips a child that an earlier callback has removed or moved to another parent.
        if (child->parent_ == this)
            child->onEnter();
    }
    resume();
    // Told last, when the node already counts as running and its services have resumed.
    if (physicsBody_)
        physicsBody_->nodeEntered();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // The reverse of onEnter: the body is told while the node still counts as running.
    if (physicsBody_)
        physicsBody_->nodeExited();
    pause();
    // Cleared before the children are told, so a child added during their callbacks is not entered
    // into a node that is leaving.
    running_ = false;
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) {
        if (child->parent_ == this)
            child->onExit();
    }
}

// Clears the whole subtree but leaves it linked. The retained snapshot keeps each child alive
// while callbacks change the list, and a child unlinked meanwhile is still cleaned up.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher_->removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot)
        child->cleanup();
}

// --- Physics --------------------------------------------------------------------------------------

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_.get())
        return;
    // A body belongs to one node: the node it leaves lets go of it.
    const RefPtr<PhysicsBody> keep(body);
    // The old node drops its reference here, which could be the last one; keep holds the body
    // alive until this node has taken it over.
    if (body && body->getNode())
        body->getNode()->setPhysicsBody(nullptr);
    // The previous body is detached before the assignment, which releases it and may delete it.
    if (physicsBody_)
        physicsBody_->detach();
    physicsBody_ = body;
    if (body)
        body->attachTo(this);
}

// --- Actions --------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // An action started on a node that is not running is added paused; onEnter resumes it through
    // resume().
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager_->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActionsInTarget(this);
}

// --- Schedules ------------------------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    // The lambda holds a bare pointer to the node, so the destructor's unscheduling is what keeps
    // it from being called too late. Outside the running scene the schedule starts paused.
    scheduler_->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    scheduler_->schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0.f, !running_, key);
}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler_->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    // Zero repeats mean a single call, made once the delay has passed.
    scheduler_->schedule(std::move(callback), this, 0.f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler_->unscheduleAllForTarget(this);
}

// Leaves running_ alone, so a paused node still counts as on stage. onEnter calls resume, so a
// pause set by hand does not last through leaving and entering again.
void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

void Node::update(float /*dt*/) {}

// --- Rendering ------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Hides the whole subtree, but only from drawing: schedules and actions are not paused by it.
    if (!visible_) {
        return;
    }
    const AffineTransform world = parentTransform.after(getNodeToParentTransform());
    // Must come before the loops, as the first one stops at the first child whose z is not
    // negative.
    sortAllChildren();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world);
    }
    draw(renderer, world);
    // Continues from where the first loop stopped. With z values -2, -1, 0 and 3, two children are
    // drawn before the node and two after it.
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*worldTransform*/) {}

}  // namespace engine
