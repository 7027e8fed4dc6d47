// RunWarWaitPanel: the rest between two groups of a hero tower floor ("run_war_wait.ccbi", members
// "m_pLabelTips" and "m_pLabelTimer"): the caption ("BOSS_Time" before the floor's boss, else
// "nextEnemyTime") and the time left as "mm:ss", counted down a second at a time; at zero the time is
// hidden, the tick stops and the caller's handler runs, once. Zero or less calls back at once.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
} // namespace engine

class RunWarWaitPanel : public engine::Layer {
public:
    ~RunWarWaitPanel() override;
    static RunWarWaitPanel* create();
    bool init() override;
    void startTimer(int seconds, engine::Object* target, engine::SEL_CallFunc done, bool last);
    void setTimer(int seconds);
    void onTimerCountdown(float dt);
    void stopTime();

    int getRemaining() const { return m_shown < 0 ? 0 : m_shown; }
    bool isLast() const { return m_last; }
    engine::LabelBMFont* getTimerLabel() const { return m_pLabelTimer.get(); }
    engine::LabelTTF* getTipsLabel() const { return m_pLabelTips.get(); }

private:
    engine::RefPtr<engine::LabelBMFont> m_pLabelTimer;
    engine::RefPtr<engine::LabelTTF> m_pLabelTips;
    int m_shown = -1;
    bool m_last = false;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFunc m_done = nullptr;
};
