// VassalCell: one of the user's vassals ("MyVassalCell.ccbi": portrait 0, level 1, name 2, copper
// tribute 3, JCoin tribute 4, portrait frame 7, the collect and release buttons' places 8 and 9). The
// buttons tell the page about this row. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class MyVassalModel;
class XCustomButton;

class VassalCell : public CellView {
public:
    static VassalCell* create(int index, int flag, engine::Object* target, engine::SEL_CallFuncO collect,
                              engine::SEL_CallFuncO release);
    bool initView(int index, int flag, engine::Object* target, engine::SEL_CallFuncO collect,
                  engine::SEL_CallFuncO release);
    void updateNameIcon(MyVassalModel* record, int rowIndex);
    void updateNameAndLv(MyVassalModel* record);
    void PayTribute();
    void ReleasePay();

    int getRow() const { return m_row; }
    VELMO_NODE_PROPERTY(engine::Sprite, HeadSprite, m_pHeadSprite)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Level, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Coin, m_pCoin)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Jcoin, m_pJcoin)
    VELMO_NODE_PROPERTY(engine::Node, _iconNode, m_pIconNode)
    VELMO_NODE_PROPERTY(engine::Node, paytributeNode, m_pPaytributeNode)
    VELMO_NODE_PROPERTY(engine::Node, ReleaseNode, m_pReleaseNode)

private:
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    engine::LabelTTF* m_pJcoin = nullptr;
    engine::Node* m_pIconNode = nullptr;
    engine::Node* m_pPaytributeNode = nullptr;
    engine::Node* m_pReleaseNode = nullptr;
    int m_row = 0;
    engine::CallFuncO m_collect;
    engine::CallFuncO m_release;
};
