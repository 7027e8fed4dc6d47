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

    // The boss entries and the entry icons: the prompt's two places on the main interface, and the
    // drill-ground reply (24001), which fails unless "flag" is 1. The drill-ground frame joins with the
    // prompt; so far a flag-1 reply is counted.
    void setTwoPointX(float first, float second);
    // 0 the first x, 1 the second.
    void changePointX(int index);
    int getPointIndex() const { return m_pointIndex; }
    void openYanWuChang(engine::Object* reply);
    int getDrillGroundOpens() const { return m_drillGroundOpens; }

private:
    int m_checkCount = 0;
    float m_pointX[2] = {0, 0};
    bool m_bHasPoints = false;
    int m_pointIndex = 0;
    int m_drillGroundOpens = 0;
};
