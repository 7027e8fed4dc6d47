// ActivityReward_New: the timed reward-gift page, the first page of the activities window (330) while
// gifts wait to be claimed, built from the 23001 reply's "GL" (keyed "1" to its count). Layout
// "ActivityReward_New.ccbi": the gift list's area 1, the contents' area 2, the claim button's holder 3, the
// description holder 4 (its label 1), the countdown 5.
//
// Rules:
// - A gift's contents come from the reward table of its "ActivityId": sign-in 2, level 3, activeness 4,
//   honour ranking 9, invitations 12 (the file's "InviteReward" arrays numbered on), or 0: the gift's own
//   "GiftContent", numbered by the order of such gifts ("RewardId" rewritten in the page's copy).
// - The reply is left as it was: the page works on copies of the gift rows.
// - The countdown shows the chosen gift's time on the gift clock ("%02d:%02d:%02d"), empty for a gift the
//   clock does not know; it is refreshed every frame while the page is on the stage.
// Main thread only.
#pragma once

#include "activities/ActivityRewardInfo_New.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class ActivityRewardType_New;
class XButton;

class ActivityReward_New : public BaseView {
public:
    static ActivityReward_New* create(engine::Dictionary* reply);
    bool initWithReply(engine::Dictionary* reply);
    bool initView();
    void getServerInfo(engine::Dictionary* reply);
    void initData();
    void setClickGiftId(int giftId);
    void setButtonEnd(bool enabled);
    void callFuncReward();
    void Countdown(float dt);
    // Countdown every frame (run when the page enters the stage).
    void initTime();
    void onEnter() override;
    void onExit() override;

    engine::Array* getGifts() const { return m_pGifts.get(); }
    const ActivityRewardTables& getTables() const { return m_tables; }
    int getShownGiftId() const { return m_shownGiftId; }
    engine::LabelTTF* getCountdownLabel() const { return m_pCountdown; }
    XButton* getClaimButton() const { return m_pClaim; }
    ActivityRewardType_New* getTypeList() const { return m_pTypeList; }

private:
    engine::Node* m_pRoot = nullptr;
    ActivityRewardTables m_tables;
    XButton* m_pClaim = nullptr;
    engine::RefPtr<engine::Array> m_pGifts;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::Node* m_pDescHolder = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    ActivityRewardInfo_New* m_pInfoList = nullptr;
    ActivityRewardType_New* m_pTypeList = nullptr;
    engine::RefPtr<engine::Dictionary> m_pOwnTable;
    engine::LabelTTF* m_pCountdown = nullptr;
    int m_shownGiftId = -1;
    engine::RefPtr<engine::Dictionary> m_pReply;
};
