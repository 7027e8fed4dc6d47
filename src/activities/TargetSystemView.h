// TargetSystemView: the target system (view 355, "TargetSystemName"): seven day rows, and for the day
// chosen its mission target: name, progress, four track buttons that lead to the matching features,
// three rewards and a claim button.
//
// Rules:
// - Built, it asks 22101; the reply becomes the records of its own TargetSysMgr (made and deleted with
//   the panel), which selects the reported day.
// - Shown target: its name; its progress "value/goal", empty until the server reports a value; the
//   claim button hidden for status 1 or 2 ("missionNoFinished"), enabled for 3 ("receiveBtn"), shown
//   off for 4 ("haveGetReward"); without a target the button is hidden.
// - Claim (22003 {"MID"}): one at a time, until its reply, a refusal or the time-out. The claimed target
//   travels with the request, so choosing another day meanwhile changes nothing of it. Only an accepted
//   reply counts, late or not: the equipment ids of "EIds" go into the bag, every other reward of the
//   claimed target (not equipment, which "EIds" brings) is applied once, that target turns 4, the
//   targets still to claim ("UnTargetNum") are kept, today's target is cleared, the award prompt
//   re-checks itself and "achievementTip" is shown. A refusal shows the server's message and leaves the
//   target as it was. Either way, and at the time-out, the panel redraws and takes a new tap.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"

#include <memory>
#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
} // namespace engine
class RewardInfoModel;
class TargetInfoModel;
class TargetSysDaysListDelegate;
class TargetSysMgr;
class TargetSysRewardsListDelegate;
class TargetSysTrackListDelegate;
class XButton;
class ZZ_TableView;

class TargetSystemView : public BaseView {
public:
    static constexpr int kDataType = 22101;
    static constexpr int kClaimType = 22003;
    static constexpr int kDays = 7;

    // Null when the layout cannot be read.
    static TargetSystemView* create();
    ~TargetSystemView() override;
    bool initView();
    void getInfoOnServer();
    void askForDataFromSever_Event(engine::Object* reply);
    void RecvReward_Btn_Event();
    void getInfoOnServer_RecvReward_Btn_Event(engine::Object* reply);
    // The claimed target's rewards (none without it) and the equipment of "EIds".
    void GetReward(engine::Dictionary* body, TargetInfoModel* target);
    void refreshPlayerEquipBy(engine::Dictionary* body);
    void refreshPlayerInfoByReward(const RewardInfoModel& reward);
    void update(engine::Object* object) override;
    void changeRecvBtnStatus(int status);

    TargetSysMgr* getMgr() const { return m_pMgr.get(); }
    ZZ_TableView* getDayList() const { return m_pDayList; }
    ZZ_TableView* getRewardList() const { return m_pRewardList; }
    TargetSysDaysListDelegate* getDayDelegate() const { return m_pDayDelegate.get(); }
    TargetSysTrackListDelegate* getTrackDelegate() const { return m_pTrackDelegate.get(); }
    TargetSysRewardsListDelegate* getRewardDelegate() const { return m_pRewardDelegate.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getProgressLabel() const { return m_pProgress; }
    XButton* getClaimButton() const { return m_pClaim; }
    // A claim (or the data) under way.
    bool isClaiming() const { return isRequestPending(); }

private:
    void onClaimFailed(engine::Object* reply);
    void claimEnded();

    ZZ_TableView* m_pDayList = nullptr;
    ZZ_TableView* m_pTrackList = nullptr;
    ZZ_TableView* m_pRewardList = nullptr;
    engine::RefPtr<TargetSysDaysListDelegate> m_pDayDelegate;
    engine::RefPtr<TargetSysTrackListDelegate> m_pTrackDelegate;
    engine::RefPtr<TargetSysRewardsListDelegate> m_pRewardDelegate;
    std::unique_ptr<TargetSysMgr> m_pMgr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pProgress = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::LabelTTF* m_pRewardCaption = nullptr;
    engine::Node* m_pClaimPlace = nullptr;
    XButton* m_pClaim = nullptr;
    std::string m_notFinished;
    std::string m_receive;
    std::string m_received;
};
