// Touch dispatch.
//
// Targeted handlers are served in priority order (lower first; among equal priorities the most
// recently registered first). Began offers each touch; true claims it; a swallowing claimer removes it
// from the set. Moved, ended and cancelled go only to that touch's claimers, in the same order.
// Standard (all-touches) handlers then get the touches nobody swallowed.
// Adds, removes, remove-all and priority changes made during a dispatch are applied in order when the
// outermost dispatch returns; a handler stays alive (retained) from registration until its removal
// takes effect. While dispatch is off, events are dropped and claims stay.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <climits>
#include <vector>

namespace engine {

class Event;
class Set;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool ccTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void ccTouchMoved(Touch* touch, Event* event) {}
    virtual void ccTouchEnded(Touch* touch, Event* event) {}
    virtual void ccTouchCancelled(Touch* touch, Event* event) {}
    virtual void ccTouchesBegan(Set* touches, Event* event) {}
    virtual void ccTouchesMoved(Set* touches, Event* event) {}
    virtual void ccTouchesEnded(Set* touches, Event* event) {}
    virtual void ccTouchesCancelled(Set* touches, Event* event) {}
};

class TouchDispatcher : public Object {
public:
    static TouchDispatcher* sharedDispatcher();

    // Delegates must also be engine Objects (they are retained while registered).
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isTargetedRegistered(TouchDelegate* delegate) const;
    bool isStandardRegistered(TouchDelegate* delegate) const;
    // How a delegate stands registered (changes queued by a dispatch under way not yet applied): its
    // priority and swallowing as a targeted handler, else its priority as a standard one.
    struct Registration {
        bool targeted = false;
        bool standard = false;
        int priority = 0;
        bool swallows = false;
    };
    Registration registrationOf(TouchDelegate* delegate) const;
    // The swallowing targeted delegate that claims the finger id, begun and not ended (no handler
    // after it was offered the touch); null when none does.
    TouchDelegate* swallowerOf(int id) const;

    bool isDispatchEvents() const;
    void setDispatchEvents(bool on);

    // Injection from the host and tests: view coordinates (origin top-left).
    void injectTouchBegan(int id, const Point& viewPoint);
    void injectTouchMoved(int id, const Point& viewPoint);
    void injectTouchEnded(int id, const Point& viewPoint);
    void injectTouchCancelled(int id, const Point& viewPoint);

    // Several fingers in one event; targeted handlers are offered each touch separately, in this order.
    struct TouchInput {
        int id;
        Point viewPoint;
    };
    void injectTouchesBegan(const std::vector<TouchInput>& touches);
    void injectTouchesMoved(const std::vector<TouchInput>& touches);
    void injectTouchesEnded(const std::vector<TouchInput>& touches);
    void injectTouchesCancelled(const std::vector<TouchInput>& touches);

    // Screen y = window height - view y. The height is the Director's window height unless one was
    // set here (tests of the dispatcher alone; a negative value clears it).
    void setWindowHeight(float height);
    float getWindowHeight() const;

    static void resetShared();

private:
    struct Impl;
    Impl* m_impl;
    TouchDispatcher();
    ~TouchDispatcher() override;
};

} // namespace engine
