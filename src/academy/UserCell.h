// UserCell: a row of the lucky-record list ("usercell.ccbi"): the time of the win, the winner's line and
// the award's name in its quality colour. Main thread only.
#pragma once

#include "engine/Layer.h"

class RankModel;
namespace engine {
class LabelTTF;
}

class UserCell : public engine::Layer {
public:
    static UserCell* create(int index);
    void refreshTimeAndAward(RankModel* record, int altarType);
    engine::LabelTTF* getawardnameLabel() const { return m_pAward; }
    engine::LabelTTF* getaltarName() const { return m_pDesc; }

private:
    bool initView(int index);

    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::LabelTTF* m_pAward = nullptr;
};
