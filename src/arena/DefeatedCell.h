// DefeatedCell: one defeated player ("DefeatedGeneralCell.ccbi": portrait 0, level 1, name 2, power 3,
// status 4, portrait frame 7, the button's place 8): free (make vassal; while protected the status
// counts the protection down each second), or held by someone (snatch, "whoVassal"). The button tells
// the page about this row. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class DefeatedModel;

class DefeatedCell : public CellView {
public:
    static constexpr int kButtonTag = 101;

    static DefeatedCell* create(int index, bool flag, engine::Object* target,
                                engine::SEL_CallFuncO makeVassal, engine::SEL_CallFuncO snatch);
    bool initView(int index, bool flag, engine::Object* target, engine::SEL_CallFuncO makeVassal,
                  engine::SEL_CallFuncO snatch);
    void updateNameAndLv(DefeatedModel* record, int rowIndex);
    void updateTime(float dt);
    void setMyVassal();
    void SnatchVassal();

    int getRow() const { return m_row; }
    bool isCounting() const { return m_counting; }
    // The button's picture frame ("listButton_setvassal.png" or "listButton_grab.png"; empty for none).
    const std::string& getButtonFrame() const { return m_buttonFrame; }
    VELMO_NODE_PROPERTY(engine::Sprite, HeadSprite, m_pHeadSprite)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Level, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::Node, VIP, m_pVIP)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Identify, m_pIdentify)
    VELMO_NODE_PROPERTY(engine::Node, iconNode, m_pIconNode)
    VELMO_NODE_PROPERTY(engine::Node, _myvassnode, m_pMyvassNode)
    // The power number (a bitmap-font label in the layout; any label will do).

private:
    void stopCountdown();
    void placeButton(engine::SEL_CallFunc selector, const char* frame);

    engine::CallFuncO m_makeVassal;
    engine::CallFuncO m_snatch;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pVIP = nullptr;
    engine::LabelTTF* m_pIdentify = nullptr;
    engine::Node* m_pIconNode = nullptr;
    engine::Node* m_pMyvassNode = nullptr;
    int m_index = 0;
    engine::RefPtr<DefeatedModel> m_pRecord;
    int m_row = -1;
    bool m_counting = false;
    std::string m_buttonFrame;
};
