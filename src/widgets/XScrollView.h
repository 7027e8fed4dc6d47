// XScrollView: the engine's scroll view with the game's own touch registration.
//
// It registers at the topmost panel's priority - 20 (taken when it is made) and swallows the touches it
// claims. setProiority stores a new priority that acts at the next registration (when the view next
// enters the scene with touches on), so callers set it before adding the view. It also keeps a
// view-to-world offset and a long-press check (openSchedule) that calls the began callback with
// {"flag": "0", "position": the last touch point} and notes whether the callee set "flag" true; nothing
// in the game opens the check. The callback target is not owned (calls to a dead one are dropped).
// Main thread only.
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
    void setBeenDownTime(float seconds) { m_fBeenDownTime = seconds; }
    float getBeenDownTime() const { return m_fBeenDownTime; }
    void openSchedule();
    void closeSchedule();
    bool isBeenDownHandled() const { return m_bBeenDownHandled; }

private:
    void beenDown(float dt);

    float m_fBeenDownTime = kDefaultBeenDownTime;
    int m_nProiority = 0;
    engine::Point m_tViewOffset;
    engine::CallFuncO m_began, m_moved, m_ended;
    bool m_bBeenDownHandled = false;
    bool m_bScheduled = false;
};
