// RevengeCell: one foe of the foe list ("revengeCell.ccbi": selection background 0, portrait 1,
// portrait frame 2, level caption 3 (hidden), name 4, level 5, power 6). Main thread only.
#pragma once

#include "ui/NodeProperty.h"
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

    VELMO_NODE_PROPERTY(engine::Node, _bg, m_pBg)
    VELMO_NODE_PROPERTY(engine::Sprite, HeadSprite, m_pHeadSprite)
    VELMO_NODE_PROPERTY(engine::Node, iconNode, m_pIconNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Level, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::Node, VIP, m_pVIP)
    VELMO_NODE_PROPERTY(engine::Node, fight, m_pFight)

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
