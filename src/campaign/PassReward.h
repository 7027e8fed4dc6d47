// PassReward: a chapter's chest ("PassReward.ccbi": title 1, list area 2, claim button's place 3, tip 4;
// tag 79799 on the pop-up layer): the rewards of "config/city/StoryPassReward.plist" for the chapter,
// four to the area's width, and the claim (91024 {"StoryId"}) or, with 14 stars or fewer, the tip.
//
// Rules:
// - The claim button is off while 91024 is in flight; only a flag-1 reply credits the chapter's
//   currencies, once, marks the chapter claimed, tells "REFRECH_LIGNQUBAOXIANG" and closes the panel;
//   "BagFull" 1 or more shows "bagfull" instead of "ReceiveSuccess". A refusal shows the server's
//   message and the button comes back.
// - A touch outside the panel closes it.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class XButton;
class ZZ_TableView;

class PassReward : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTag = 79799;
    static constexpr int kClaimType = 91024;

    static PassReward* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    void setData(int chapter);
    void initTabelView();
    void clickGetHandler();
    void onGetHandler(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    XButton* getClaimButton() const { return m_pClaim; }
    engine::LabelTTF* getTipLabel() const { return m_pTip; }
    ZZ_TableView* getRewardList() const { return m_pList; }
    engine::Array* getRewards() const;

private:
    engine::Node* m_pLayout = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pClaimPlace = nullptr;
    engine::RefPtr<engine::Dictionary> m_pTable;
    XButton* m_pClaim = nullptr;
    ZZ_TableView* m_pList = nullptr;
    int m_chapter = 0;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTip = nullptr;
};
