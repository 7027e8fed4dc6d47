// UserCell: a row of the lucky-record list ("usercell.ccbi"): the time of the win, the winner's line and
// the award's name in its quality colour, each text placed right after the one before. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "ui/NodeProperty.h"

class RankModel;
namespace engine {
class LabelTTF;
}

class UserCell : public engine::Layer {
public:
    static UserCell* create(int index);
    void refreshTimeAndAward(RankModel* record, int altarType);
    VELMO_NODE_PROPERTY(engine::LabelTTF, timelabel, m_pTime)
    VELMO_NODE_PROPERTY(engine::LabelTTF, altarName, m_pDesc)
    VELMO_NODE_PROPERTY(engine::LabelTTF, awardnameLabel, m_pAward)

private:
    bool initView(int index);

    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::LabelTTF* m_pAward = nullptr;
    engine::Point m_timePosition; // the time label's place in the layout
};
