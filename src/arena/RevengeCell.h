// RevengeCell: one foe of the foe list ("revengeCell.ccbi": selection background 0, portrait 1,
// portrait frame 2, level caption 3 (hidden), name 4, level 5, power 6). Main thread only.
#pragma once

#include "widgets/BaseButton.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class RevengeModel;

class RevengeCell : public BaseButton {
public:
    static RevengeCell* create(int index);
    bool initView(int index);
    void updateFoe(RevengeModel* foe, int index);
    void setIsSelected(bool selected);

    engine::Node* get_bg() const { return m_pBg; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Node* getVIP() const { return m_pVIP; }
    engine::Node* getfight() const { return m_pFight; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pBg = nullptr;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::Node* m_pIconNode = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pVIP = nullptr;
    engine::Node* m_pFight = nullptr;
};
