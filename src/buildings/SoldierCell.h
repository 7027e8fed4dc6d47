// SoldierCell: a soldier row with an optional close button ("SoldierCell"): the soldier's icon (tag 1)
// fitted to the frame (tag 0), the amount (tag 2) and a second text (tag 4); given a target, a close
// button at the marker (tag 3) calls it with the soldier type as an engine integer. Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

#include <string>

class XCustomButton;

class SoldierCell : public CellView {
public:
    static SoldierCell* create(int soldierType, const std::string& count, const std::string& second,
                               engine::Object* target, engine::SEL_CallFuncO selector);

    void setLable(const std::string& count);
    void updataLogo(int soldierType);
    void soldierClickCallBack();

    int getSoldierType() const { return m_soldierType; }
    // The row's nodes: the logo (1), the amount (2), the second text (4), the logo's frame (0), the layout
    // root and the close marker (3); each setter keeps the new node and lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, cellLogo, m_pLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, sumLvText, m_pCount)
    VELMO_NODE_PROPERTY(engine::LabelTTF, gongshiLv, m_pSecond)
    VELMO_NODE_PROPERTY(engine::Node, logoNode, m_pFrame)
    VELMO_NODE_PROPERTY(engine::Node, panel, m_pRoot)
    VELMO_NODE_PROPERTY(engine::Sprite, close, m_pCloseMark)
    XCustomButton* getCloseButton() const { return m_pCloseButton; }

private:
    bool initRow(int soldierType, const std::string& count, const std::string& second, engine::Object* target,
                 engine::SEL_CallFuncO selector);

    engine::RefPtr<engine::Sprite> m_pLogo;
    engine::RefPtr<engine::LabelTTF> m_pCount;
    engine::RefPtr<engine::LabelTTF> m_pSecond;
    engine::RefPtr<engine::Node> m_pFrame;
    engine::RefPtr<engine::Node> m_pRoot;
    engine::RefPtr<engine::Sprite> m_pCloseMark;
    XCustomButton* m_pCloseButton = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    int m_soldierType = 0;
};
