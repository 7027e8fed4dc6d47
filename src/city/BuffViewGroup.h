// BuffViewGroup: one block of the buff list panel: the descriptions of one child group of the buff
// tree, bottom-up in record order, under a title line (group title, granting user, time left) and
// over a separator line.
//
// Rules:
// - The block's size grows by the separator, each description and the title; its width is the widest
//   of them. The last block (the bottom one) hides its separator and starts its lines at its bottom
//   edge, while its height still counts the separator; its group spacing is 0, else 4.
// - Right after filling, the title reads the group title alone (with the user when there is one);
//   refreshData adds the time left of the newest record; a child group that has left the tree leaves
//   the texts as they are.
// Anchor (0, 0); draws nothing itself. Main thread only.
#pragma once

#include "city/model/BuffViewBaseClass.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {
class LabelTTF;
class Scale9Sprite;
} // namespace engine

class BuffViewGroup : public engine::Sprite, public BuffViewBaseClass {
public:
    static constexpr float kWidth = 275;
    static constexpr float kGroupSpacing = 4;
    static constexpr const char* kSeparatorFrame = "tipLineBox.png";

    static BuffViewGroup* create();
    bool init() override;

    void generateBuffLabs(int groupId, int viaIdType);
    void refreshData();
    // "%02d:%02d:%02d" up to a day; beyond it whole days, the day text, then "%02d:%02d" of the rest.
    static std::string convertTime(int seconds);

    void setIsLastGroup(bool last);
    bool getIsLastGroup() const { return m_bIsLastGroup; }
    float getGroupSpacing() const { return m_fGroupSpacing; }
    engine::Size getContentSize() const override { return m_tBlockSize; }
    int getGroupId() const { return m_nGroupId; }
    int getViaIdType() const { return m_nViaIdType; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    engine::Scale9Sprite* getSeparator() const { return m_pSeparator; }

private:
    engine::LabelTTF* initLabTTF(BuffInfoModel* record);
    engine::Point nextLinePosition() const;
    void sequencePosOfLab(engine::LabelTTF* label);
    void dynamicInsertContentSize(const engine::Size& size);
    engine::Size finishedGenerateBuffLabs(ChildBuffGroupInfoModel* child);
    ChildBuffGroupInfoModel* myChildGroup() const;

    float m_fGroupSpacing = kGroupSpacing;
    bool m_bIsLastGroup = false;
    int m_nGroupId = -1;
    int m_nViaIdType = -1;
    engine::Scale9Sprite* m_pSeparator = nullptr; // children
    engine::LabelTTF* m_pTitleLabel = nullptr;
    engine::LabelTTF* m_pLastLabel = nullptr;
    engine::Size m_tBlockSize;
    std::string m_titleText;
};
