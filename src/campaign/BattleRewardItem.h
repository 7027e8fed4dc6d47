// BattleRewardItem: one drop of the battle start panel ("battleRewardItem.ccbi": quality frame 3, icon 1,
// the icon's width reference 2). A touch on it inside the drops rectangle shows the item's tip.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

class WarRewardModel;

class BattleRewardItem : public engine::Layer {
public:
    static BattleRewardItem* create();
    void setData(WarRewardModel* reward, const engine::Rect& dropsArea);
    WarRewardModel* getRewardModel() const { return m_pReward; }
    void runAct() {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    WarRewardModel* m_pReward = nullptr; // the war's, not owned
    engine::Rect m_dropsArea;
};
