// FriendOneKeyVisitCell: one friend of the one-key visit results ("FriendOneKeyVisitCell"): portrait
// (tag 0), level (1), name (2), friendship grade (3), the frame the pictures are scaled to (99) and
// three slots (90 to 92, each with icon 10+i, name 20+i, count 30+i): the favour gained, the reward of
// award class 3 type 4 ("+N"), and any other reward ("XN", shown only with two rewards or more).
// Main thread only.
#pragma once

#include "ui/CellView.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class FriendOneKeyVisitCell : public CellView {
public:
    static FriendOneKeyVisitCell* create();
    bool init() override;
    void setInfo(engine::Dictionary* row);

    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }
    engine::Node* getSlot(int slot) const { return m_pSlots[slot]; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pGrade = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pSlots[3] = {};
    engine::Sprite* m_pIcons[3] = {};
    engine::LabelTTF* m_pNames[3] = {};
    engine::LabelTTF* m_pCounts[3] = {};
};
