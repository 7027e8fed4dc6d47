// GetAwardPrompt: the one shared award prompt of the city (today's target, the rank-fight award, the
// first grow-up award marked "1").
//
// So far only the re-check that the player state asks for, counted so that the prompt, when it is
// built, decides what it shows on each one. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Node.h"

class GetAwardPrompt : public engine::Node, public Singleton<GetAwardPrompt> {
public:
    static GetAwardPrompt* shareGetAwardPrompt();

    void chackCanGet();
    int getCheckCount() const { return m_checkCount; }

    // The main interface's placing: the prompt's x beside its neighbour entry and its normal x, its
    // button's touch priority, and the unsharing when the interface goes.
    static constexpr int kTag = 32222;
    void setTwoPointX(float asideX, float normalX) {
        m_asideX = asideX;
        m_normalX = normalX;
    }
    float getAsideX() const { return m_asideX; }
    float getNormalX() const { return m_normalX; }
    void setButtonPriority(int priority, bool relative) {
        m_buttonPriority = priority;
        m_bRelativePriority = relative;
    }
    int getButtonPriority() const { return m_buttonPriority; }
    static void unShareGetAwardPrompt() { Singleton<GetAwardPrompt>::releaseInstance(); }

private:
    float m_asideX = 0;
    float m_normalX = 0;
    int m_buttonPriority = 0;
    bool m_bRelativePriority = true;
    int m_checkCount = 0;
};
