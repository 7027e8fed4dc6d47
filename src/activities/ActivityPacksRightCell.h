// ActivityPacksRightCell: one reward chest of the day's activeness ("ActivityPacksRightCell.ccbi": the
// threshold 1, a bitmap label; reward 1's frame 2, name 3, count 4 and icon 9; reward 2's frame 5, name 6,
// count 7 and icon 10; the reached mark 8; the frame and icon size templates 11 and 12). A reward of class
// 0 or less leaves its slot empty (a reused row shows nothing of its former chest). A touch that begins
// and ends on a filled reward's icon shows that item's tip; other touches pass on (the list scrolls).
// Main thread only.
#pragma once

#include "activities/ActivityPacksRight.h"
#include "ui/CellView.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine

class ActivityPacksRightCell : public CellView {
public:
    static ActivityPacksRightCell* create(int index);
    bool initView(int index);
    void setInfo(const ActivityPacksRight::Chest& chest, int score);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getMark() const { return m_pMark; }
    engine::LabelBMFont* getScoreLabel() const { return m_pScore; }
    engine::LabelTTF* getName(int i) const { return m_pNames[i]; }
    engine::LabelTTF* getCount(int i) const { return m_pCounts[i]; }
    engine::Sprite* getIcon(int i) const { return m_pIcons[i]; }
    int getAwardClass(int i) const { return m_class[i]; }

private:
    bool onIcon(engine::Touch* touch, int i) const;
    void clearSlot(int i);

    engine::Node* m_pRoot = nullptr;
    engine::LabelBMFont* m_pScore = nullptr;
    engine::Sprite* m_pIcons[2] = {};
    engine::LabelTTF* m_pNames[2] = {};
    engine::LabelTTF* m_pCounts[2] = {};
    engine::Node* m_pMark = nullptr;
    engine::Sprite* m_pFrames[2] = {};
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
    bool m_bOnIcon = false;
    int m_class[2] = {};
    int m_goods[2] = {};
};
