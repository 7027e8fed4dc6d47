// RewardByMonthCell: one month card of the month cards' list ("RewardByMonthCell.ccbi": slots 1 to 4,
// each frame 1, icon 2, name 3, count 4; the title 5, the description 6, the button holder 7, the frame
// and icon width markers 8 and 9, the days label 10 holding the rich-text days line). It shows the card
// row keyed by its index + 1: the month count and the card's name ("eMonthCardType" + "CardType"), its
// description ("eMonthCardDesc" + "CardType" with "MaxCash", "CurCash", "MaxCash"), for kind 1 the days
// left ("SurplusDay", the number in the value colour) or "lastDay" on the last one, up to four rewards
// and the claim button by "Flag" (0 off and 1 on with "getFirstRecharge", 2 off with "haveGetReward",
// anything else on with "buyText"). Slots past the card's rewards are cleared, so a reused row shows
// nothing of the card it showed before. The button hands the cell and its claim data to the panel.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class HTMLLabelTTF;
class XButton;

class RewardByMonthCell : public engine::Layer {
public:
    static constexpr int kSlots = 4;

    static RewardByMonthCell* create(engine::Object* target, engine::SEL_CallFuncND selector);
    bool initView(engine::Object* target, engine::SEL_CallFuncND selector);
    void setInfo(int index, engine::Dictionary* cards);
    void callFuncReward();
    void setLabelText(const std::string& caption);
    void setEnabled(bool enabled);

    int getIndex() const { return m_index; }
    int getFlag() const { return m_flag; }
    XButton* getButton() const { return m_pButton; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::LabelTTF* getDesc() const { return m_pDesc; }
    engine::LabelTTF* getDaysLabel() const { return m_pDays; }
    HTMLLabelTTF* getDaysLine() const { return m_pDaysLine; }
    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    engine::LabelTTF* m_pDays = nullptr;
    XButton* m_pButton = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
    HTMLLabelTTF* m_pDaysLine = nullptr;
    int m_cardType = 0;
    int m_cardLevel = 0;
    engine::RefPtr<engine::Dictionary> m_pClaim;
    int m_index = -1;
    int m_flag = 0;
    std::string m_claimText;
    std::string m_takenText;
    std::string m_buyText;
    engine::CallFuncND m_callback;
};
