// GrowUpRewardCell: one row of the level rewards ("GrowUpRewardCell.ccbi": the level 1, the "GradeTTF"
// caption 15, the icons 12 to 14, the names 3, 7, 10, the counts 4, 8, 11, the frames 2, 5, 6, the button
// holder 9, the frame and icon width markers 16 and 17): the row's level, its three rewards (class below
// 1: the placeholder, empty texts; counts from 100000 on in ten-thousands) and the claim button by the
// row's "openState" (0 off and 1 on with "getFirstRecharge", 2 off with "haveGetReward"). The button
// hands the row information ("Click": its index, "RewardLevel": its level) to the panel. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <string>

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;

class GrowUpRewardCell : public engine::Node {
public:
    static constexpr int kSlots = 3;

    static GrowUpRewardCell* create(engine::Object* target, engine::SEL_CallFuncO selector);
    bool initViewCell(engine::SEL_CallFuncO selector, engine::Object* target);
    void setInfo(int index, engine::Dictionary* table);
    void callFuncReward();
    void setBtnEnabled(bool enabled);
    void setBtnLab(const std::string& caption);
    // "x" and the count, from 100000 on in ten-thousands with the text of "TenThousand".
    static std::string countText(int count);

    int getLevel() const { return m_level; }
    int getRowIndex() const { return m_rowIndex; }
    XButton* getButton() const { return m_pButton; }
    engine::LabelBMFont* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelBMFont* m_pLevel = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    engine::Node* m_pButtonHolder = nullptr;
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
    XButton* m_pButton = nullptr;
    engine::CallFuncO m_callback;
    int m_level = 0;
    int m_rowIndex = 0;
    std::string m_claimText;
    std::string m_claimedText;
};
