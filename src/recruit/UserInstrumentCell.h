// UserInstrumentCell: a row of the unit list ("UserInstrumentCell.ccbi"): the unit's head by type and
// level, its name, life, attack and defence, and the level icon "Level3_<level>.png"; its background
// shows while selected. Main thread only.
#pragma once

#include "recruit/UserSoldierCell.h"

class UserInstrumentCell : public UserSoldierCell {
public:
    static UserInstrumentCell* create(int index);
    void UpdateSoldierBase(SoldierBase* record) override;

private:
    bool initInstrument(int index);
};
