// JubaoFriendCell: one player of the treasure-gathering side list ("JuBaoFriendCell"): portrait,
// nickname, a highlight on the player shown, and the treasure worth a look: one that can be taken now
// (stealable, or the logged-in player's own finished one; mark 5) before one still gathering (mark 6),
// with its name. The row holds its record, so a refill of the panel's records never leaves it pointing
// at a freed one. Main thread only.
#pragma once

#include "core/views/BaseCell.h"
#include "engine/Object.h"
#include "friends/model/JubaoModel.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
} // namespace engine

class JubaoFriendCell : public BaseCell {
public:
    static JubaoFriendCell* create();
    bool init() override;

    // The slot the row names and whether it can be taken now; null when none.
    static JubaoModel* notedSlot(const JubaoFriendModel& player, bool& takeable);

    void updateCell(JubaoFriendModel* record = nullptr);
    void showSelected(bool on);
    virtual int getTabelIndex() const { return m_tableIndex; }
    virtual void setTabelIndex(int index) { m_tableIndex = index; }

    JubaoFriendModel* getRecord() const { return m_pRecord.get(); }
    engine::Node* getHighlight() const { return m_pHighlight; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::Node* getTakeMark() const { return m_pTakeMark; }
    engine::Node* getGatherMark() const { return m_pGatherMark; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pHighlight = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Node* m_pPortraitFrame = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTreasure = nullptr;
    engine::Node* m_pTakeMark = nullptr;
    engine::Node* m_pGatherMark = nullptr;
    engine::RefPtr<JubaoFriendModel> m_pRecord;
    int m_tableIndex = 0;
};
