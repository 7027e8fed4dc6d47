// AchievementModelList: the player's achievements, one AchievementModel per row keyed by the row index
// as decimal text ("0", "1", ...) in the order of the 15111 reply's "Achieves" dictionary (whose keys
// are not read). Each accepted reply replaces the list; a null dictionary leaves it empty.
//
// getWardNo gives the row to scroll to, counted from 1: the first ready-to-claim row + 1, else 1.
// checCanReceiveAward tells whether any row is ready. Rows without a configuration row are never ready.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class AchievementModel;

class AchievementModelList : public Singleton<AchievementModelList> {
public:
    AchievementModelList();

    void setAchievementListInfo(engine::Dictionary* achieves);
    engine::Dictionary* getAchievementListInfo() const { return m_pList.get(); }
    AchievementModel* getAchievementInfo(int row) const;
    int getWardNo() const;
    bool checCanReceiveAward() const;

private:
    engine::RefPtr<engine::Dictionary> m_pList;
};
