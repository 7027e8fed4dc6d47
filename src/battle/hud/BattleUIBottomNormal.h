// BattleUIBottomNormal: the three-slot bottom bar outside the fight. The boss room's variant: hurt
// ranking (tag 10) left and back to the city (12) right; the plunder preview's: search (5) left, start
// (7) centre, back to the city (6) right. Every button reports to the battle controller.
// Layout "battle/battle_ui_bottom_normal.ccbi": tags 1 left, 2 right, 3 centre slot. Main thread only.
#pragma once

#include "engine/Layer.h"

class XCustomButton;

class BattleUIBottomNormal : public engine::Layer {
public:
    static BattleUIBottomNormal* create();
    bool init() override;

    void initWithBoss();
    void initWithPVC();
    void setShowLeftBtn(bool show);

    XCustomButton* getLeftBtn() const { return m_pLeftBtn; }
    XCustomButton* getRightBtn() const { return m_pRightBtn; }
    XCustomButton* getCenterBtn() const { return m_pCenterBtn; }

private:
    XCustomButton* place(engine::Node* slot, const char* picture, int tag);

    engine::Node* m_pNodeBottomLeft = nullptr;
    engine::Node* m_pNodeBottomRight = nullptr;
    engine::Node* m_pNodeBottomCenter = nullptr;
    XCustomButton* m_pLeftBtn = nullptr;
    XCustomButton* m_pRightBtn = nullptr;
    XCustomButton* m_pCenterBtn = nullptr;
};
