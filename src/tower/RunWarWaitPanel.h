// RunWarWaitPanel: the rest between two groups of a hero tower floor: a countdown of whole seconds,
// then the caller's handler, once. last: the next group is the floor's boss.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

class RunWarWaitPanel : public engine::Layer {
public:
    static RunWarWaitPanel* create();
    void startTimer(int seconds, engine::Object* target, engine::SEL_CallFunc done, bool last);
    int getRemaining() const { return m_remaining; }
    bool isLast() const { return m_last; }

private:
    void onTick(float dt);

    int m_remaining = 0;
    bool m_last = false;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFunc m_done = nullptr;
};
