// The scene-graph node.
//
// Children are kept ordered by z, then order of arrival (stable); reorderChild and setZOrder give the
// child a new z and a new arrival, so it goes last among its new equals. getChildByTag finds the first in
// that order.
//
// Notifications (base-class behaviour; overrides call the base):
// - onEnter: marks the node running, enters the children in order, then resumes the node's timers and
//   actions. onEnterTransitionDidFinish and onExitTransitionDidStart are passed on to the children.
// - onExit: pauses the node's timers and actions, marks it not running, then exits the children.
// - Adding a child to a running parent sends it enter and end-of-transition at once. Removing a running
//   child sends it exit-transition-start and exit, then clean-up when asked, then detaches it.
// - cleanup() stops the actions and timers of the whole subtree.
// Actions and timers are held by the director's action manager and scheduler, which the node keeps
// from its construction.
// Detached without clean-up, a node keeps its timers and actions, paused off the scene; they resume
// when it enters again. Node timers are scheduled paused while the node is not running.
//
// Transform: position, then (when the anchor is ignored for position) the anchor in points, rotation
// (degrees clockwise; X rotation turns the node's y axis, Y rotation its x axis), scale, and the anchor
// back out. Transforms, bounding box and visit read the stored fields, never the virtual getters,
// so an override of getPosition answers callers without moving what is drawn.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/GLProgram.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>
#include <typeinfo>

namespace engine {

class Action;
class ActionManager;
class Array;
class Camera;
class Scheduler;
class Touch;

constexpr int kNodeTagInvalid = -1;

class Node : public Object {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Position, anchor, size.
    virtual void setPosition(const Point& position);
    virtual Point getPosition() const { return m_obPosition; }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition(Point(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Point(getPosition().x, y)); }
    virtual void setAnchorPoint(const Point& anchor);
    virtual Point getAnchorPoint() const { return m_obAnchorPoint; }
    Point getAnchorPointInPoints() const { return m_obAnchorPointInPoints; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    virtual Size getContentSize() const { return m_obContentSize; }
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // Scale, rotation, visibility.
    virtual void setScale(float scale);
    // The x scale; meant for nodes scaled uniformly.
    float getScale() const { return m_fScaleX; }
    virtual void setScaleX(float scale);
    float getScaleX() const { return m_fScaleX; }
    virtual void setScaleY(float scale);
    float getScaleY() const { return m_fScaleY; }
    // Degrees clockwise, unbounded; sets both the X and the Y rotation.
    virtual void setRotation(float degrees);
    // The X rotation; meant for nodes rotated in the plane.
    float getRotation() const { return m_fRotationX; }
    virtual void setRotationX(float degrees);
    float getRotationX() const { return m_fRotationX; }
    virtual void setRotationY(float degrees);
    float getRotationY() const { return m_fRotationY; }
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return m_bVisible; }
    // Whether it and every ancestor are visible (touch handlers take nothing on a hidden branch).
    bool isVisibleUpwards() const;

    // Identity and user values.
    void setTag(int tag) { m_nTag = tag; }
    int getTag() const { return m_nTag; }
    // Reorders the node in its parent (a new arrival, see above).
    virtual void setZOrder(int z);
    int getZOrder() const { return m_nZOrder; }
    uint64_t getOrderOfArrival() const { return m_uOrderOfArrival; }
    void setUserData(void* data) { m_pUserData = data; }
    void* getUserData() const { return m_pUserData; }
    // Retained.
    void setUserObject(Object* object);
    Object* getUserObject() const { return m_pUserObject.get(); }

    // Tree.
    Node* getParent() const { return m_pParent; }
    void setParent(Node* parent) { m_pParent = parent; }
    // Never null; ordered as described above. Do not modify it directly. A node that never had a child
    // gives a shared empty list (its own is made with its first child).
    Array* getChildren() const { return m_pChildren ? m_pChildren.get() : noChildren(); }
    // Room for this many more children, for a caller about to add them.
    void reserveChildren(unsigned int more);
    unsigned int getChildrenCount() const;
    // The short forms call the long one, so an override of the long one sees every add.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    virtual void reorderChild(Node* child, int zOrder);
    // With clean-up.
    virtual void removeChild(Node* child);
    virtual void removeChild(Node* child, bool cleanup);
    void removeChildByTag(int tag);
    void removeChildByTag(int tag, bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Notifications.
    bool isRunning() const { return m_bRunning; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers here and in the whole subtree.
    virtual void cleanup();

    // Drawing: visit draws the children below z 0, then this node, then the rest; hidden nodes are
    // skipped with their subtree. Headless: draw() rasterises nothing.
    virtual void visit();
    virtual void draw() {}
    // Names a kind whose nodes draw nothing of their own: no draw or visit override between it and Node,
    // or a draw that acts only into a render texture. Unless one records, a parent's visit skips a node
    // of exactly that kind (not a subclass) whose whole subtree is of such kinds (kept per node).
    static void declareDrawless(const std::type_info& kind);
    // The program a renderer would draw this node with (retained); null: its kind's standard one.
    GLProgram* getShaderProgram() const { return m_pShaderProgram.get(); }
    virtual void setShaderProgram(GLProgram* program) { m_pShaderProgram = program; }

    // Timers, paused while the node is not running.
    Scheduler* getScheduler() const { return m_pScheduler.get(); }
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    // Timers and the update.
    void unscheduleAllSelectors();
    // Calls update(dt) every pass, at priority 0 or the given one.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();

    // Actions, through the director's action manager; paused while the node is not running.
    ActionManager* getActionManager() const { return m_pActionManager.get(); }
    // Returns the action; a null action (an animation built from no frames) logs and does nothing.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // The first action with the tag.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // Transforms and conversions; world space is the screen (origin bottom-left, design units).
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;

    // The node's camera, made on first use (Camera). Its look changes drawing only: the transforms
    // above, bounding boxes and hit tests do not see it.
    Camera* getCamera();
    // Null until getCamera() made one.
    Camera* findCamera() const { return m_pCamera.get(); }
    // nodeToWorldTransform with each node's camera look applied about its anchor: what a render draws.
    AffineTransform nodeToWorldDrawTransform() const;

protected:
    // Inserts without notifications, keeping the order by z then arrival.
    void insertChild(Node* child, int zOrder);
    // Exit, optional clean-up and detach of one child; the array entry is left to the caller.
    void detachChild(Node* child, bool cleanup);

private:
    // Whether every node below keeps Node's own enter, exit and end-of-transition notifications: then
    // they are sent down without a snapshot or a virtual call, as nothing else runs on the way.
    bool plainBelow() const;
    // Whether no node below this one ever had a timer or an action (kept as plainBelow is): then a
    // clean-up of a plain subtree has nothing to stop below.
    bool nothingHeldBelow() const;
    // Enters every node below as Node::onEnter does; returns nothingHeldBelow(), worked out on the way.
    bool enterPlainBelow();
    void exitPlainBelow();
    // The scheduler and the action manager tell a node when they first take a timer or an action of
    // it: the ancestors' kept answers that nothing below was held are dropped.
    friend class Scheduler;
    friend class ActionManager;
    void heldForTheFirstTime();

protected:
    // What every frame's visit and every walk of the tree (enter, exit, clean-up, tear-down) read of
    // every node, first, so that it mostly shares a cache line with the object's header.
    bool m_bVisible = true;
    // Whether m_pChildren holds any child: kept by the insertion and the removals, which are the only
    // changes to the list (getChildren is for reading).
    bool m_bHasChildren = false;
    // Whether this node's kind draws nothing of its own (-1: not looked up yet; the kind of an object
    // never changes once it is built, and no node is visited while it is built).
    mutable signed char m_drawless = -1;
    // Whether this node's kind and every kind below keep Node's own notifications, and whether any node
    // below was ever held by the scheduler or the action manager (see Node.cpp), kept as m_drawless is.
    mutable unsigned char m_plain = 0;
    bool m_bRunning = false;
    RefPtr<Array> m_pChildren; // null until the first child
    Node* m_pParent = nullptr; // not retained: the parent holds the child
    static Array* noChildren();
    int m_nZOrder = 0;
    Point m_obPosition;
    Point m_obAnchorPoint;
    Point m_obAnchorPointInPoints;
    Size m_obContentSize;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    float m_fRotationX = 0.0f;
    float m_fRotationY = 0.0f;
    bool m_bIgnoreAnchorPointForPosition = false;
    int m_nTag = kNodeTagInvalid;
    uint64_t m_uOrderOfArrival = 0;
    // Where the parent's children last had it (a guess checked before use: reorders of an unchanged
    // depth, frame after frame, need not search the siblings).
    unsigned int m_uSiblingHint = 0;
    void* m_pUserData = nullptr;
    RefPtr<Object> m_pUserObject;
    RefPtr<Scheduler> m_pScheduler;
    RefPtr<ActionManager> m_pActionManager;
    RefPtr<GLProgram> m_pShaderProgram;
    RefPtr<Camera> m_pCamera;
};

} // namespace engine
