// FightPanelCell: one entry of the battle-modes hub ("FightPanelCell.ccbi": tag 0 holds the icon 0 and
// the attempts badge 1 with its label 1; tag 1 the name, tag 2 the state): the cool-down as
// "hh:mm:ss" in colour 1006 (empty in 41 when ready), "snatchopen" below the opening level, the
// pacification state, the attempts, the name and the icon "fighticon<mode>.png". It repaints on
// "UPDATA_FIGHT_CD". Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class FightPanelModel;

class FightPanelCell : public engine::Layer {
public:
    static FightPanelCell* create();
    bool initCell();
    void updataCellInfo(FightPanelModel* entry);
    void updatePingLuan();
    void updataCdTime(engine::Object* event);

    FightPanelModel* getEntry() const { return m_pEntry; }
    engine::LabelTTF* getStateLabel() const { return m_pState; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getTimesLabel() const { return m_pTimes; }
    engine::Node* getBadge() const { return m_pBadge; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    void paintCd();
    void paintTimes();

    FightPanelModel* m_pEntry = nullptr; // the hub's, not owned
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pBadge = nullptr;
    engine::LabelTTF* m_pTimes = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pState = nullptr;
};
