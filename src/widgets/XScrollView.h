// XScrollView: the engine's scroll view with the game's own touch registration.
//
// It registers at the topmost panel's priority - 20 (taken when it is made) and swallows the touches it
// claims. setProiority stores a new priority that acts at the next registration (when the view next
// enters the scene with touches on), so callers set it before adding the view. It also keeps a
// view-to-world offset and a long-press check (openSchedule) that calls the began callback with
// {"flag": "0", "position": the press point} and notes whether the callee set "flag" true. The callback
// targets are not owned (calls to a dead one are dropped). Main thread only.
//
// The press, once a began callback is set (views without one scroll as before and never time a press):
// - A claimed touch starts the check afresh; it fires once, after the long-press time of scheduler time.
// - A move of the drag threshold or more from where the finger came down, or any change of the content
//   offset meanwhile (a glide, a relaxation or the owner turning the page), cancels the check; the
//   touch goes on scrolling.
// - A press the callee took no longer scrolls: its moves go to the moved callback, its release to the
//   ended callback and its cancellation (or the view leaving the scene) to the cancelled callback, each
//   with the touch (null on leaving the scene).
// - A release before the long-press time, not moved and not scrolled, is a tap: the tap callback gets
//   {"position": the press point}. A press past the time, taken or not, is never a tap.
// Points are in the view's own coordinates. Leaving the scene forgets a held touch, so the view takes
// touches again when it comes back.
#pragma once

#include "engine/Callback.h"
#include "engine/ScrollView.h"

class XScrollView : public engine::ScrollView {
public:
    static constexpr int kPriorityOffset = -20;
    static constexpr float kDefaultBeenDownTime = 0.5f;

    static XScrollView* create();
    bool init() override;

    void setProiority(int priority) { m_nProiority = priority; }
    int getProiority() const { return m_nProiority; }
    void setViewOffset(const engine::Point& offset) { m_tViewOffset = offset; }
    const engine::Point& getViewOffset() const { return m_tViewOffset; }
    void setCallBack(engine::Object* target, engine::SEL_CallFuncO began, engine::SEL_CallFuncO moved,
                     engine::SEL_CallFuncO ended);
    void setCancelCallBack(engine::Object* target, engine::SEL_CallFuncO cancelled);
    void setTapCallBack(engine::Object* target, engine::SEL_CallFuncO tapped);
    void setBeenDownTime(float seconds) { m_fBeenDownTime = seconds; }
    float getBeenDownTime() const { return m_fBeenDownTime; }
    void openSchedule();
    void closeSchedule();
    bool isBeenDownHandled() const { return m_bBeenDownHandled; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

protected:
    void didScroll() override;

private:
    void beenDown(float dt);
    void cancelPressCheck();

    float m_fBeenDownTime = kDefaultBeenDownTime;
    int m_nProiority = 0;
    engine::Point m_tViewOffset;
    engine::CallFuncO m_began, m_moved, m_ended, m_cancelled, m_tapped;
    bool m_bBeenDownHandled = false;
    bool m_bScheduled = false;
    // The press under way: whether it is held, moved or scrolled away, or outlived the long-press time.
    bool m_bPressing = false;
    bool m_bPressMoved = false;
    bool m_bPressLapsed = false;
    engine::Point m_tPressOffset;
};
