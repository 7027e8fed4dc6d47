// LegionChatMembersCell: one member row of the legion chat ("LegionChatMembersCell.ccbi"): portrait and
// frame, name, rank ("colonel", "deputyColonel", "Member") and level. A portrait number outside 1 to 5
// shows portrait 1. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class LegionChatMembersCell : public engine::Layer {
public:
    static LegionChatMembersCell* create();
    bool init() override;
    void setInfo(int index, engine::Dictionary* rows);
    static std::string getHead(int icon);
    int getUserId() const { return m_userId; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getRank() const { return m_pRank; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }

private:
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pFrameWidth = nullptr;
    engine::Node* m_pPortraitWidth = nullptr;
    int m_userId = 0;
};
