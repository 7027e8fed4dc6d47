// LegionBoss: the legion boss panel of one boss (view 214). So far what the legion core needs of it: it
// is made on the boss's record (a copy, an empty one without), and its return closes it and dispatches
// "LEGION_SELECT_BOSS", which opens the boss selection. Main thread only.
#pragma once

#include "legion/model/LegionBossModel.h"
#include "ui/BaseView.h"

class LegionBoss : public BaseView {
public:
    static LegionBoss* create(const LegionBossModel* boss);
    bool initWithBoss(const LegionBossModel* boss);
    void returnLegionInfoPanel();
    const LegionBossModel& getBoss() const { return m_boss; }
    void setBossType(int type) { m_boss.setBossType(type); }

private:
    LegionBossModel m_boss;
};
