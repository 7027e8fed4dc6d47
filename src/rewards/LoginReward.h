// LoginReward: the login-day rewards (view 342). The days of consecutive login (LoginReward_Top) and the
// rewards of the day looked at (LoginReward_Bottom); one claim button takes the current day's reward once.
//
// Rules:
// - Only a flag-1 reply counts. The data (23014) builds the lists and the button (off when "RecordLock"
//   is not 0); a refusal leaves the empty layout. The claim (23015) sends nothing while one is under
//   way; on success "RecordLock" becomes 1, the reward list "Result" is applied, the day list moves on
//   and the button goes off. A refused claim changes nothing.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class LoginReward_Bottom;
class LoginReward_Top;
class XButton;

class LoginReward : public BaseView {
public:
    static constexpr int kDataRequest = 23014;
    static constexpr int kClaimRequest = 23015;

    static LoginReward* create();
    bool init() override;
    // The login-day data (23014), behind the spinner.
    void callServer();

    void getServerInfo(engine::Object* reply);
    void callReward();
    void getReward(engine::Object* reply);
    void setButtonEnd(bool enabled);

    XButton* getRewardButton() const { return m_rewardBtn; }
    LoginReward_Top* getDayList() const { return m_dayList; }
    LoginReward_Bottom* getDayRewardList() const { return m_dayRewardList; }
    engine::Dictionary* getRewardStat() const { return m_rewardStat.get(); }

private:
    void showAnel();

    engine::Node* m_layoutRoot = nullptr;
    engine::Node* m_topHolder = nullptr;
    engine::Node* m_bottomHolder = nullptr;
    engine::LabelTTF* m_tipLabel = nullptr;
    engine::Node* m_btnHolder = nullptr;
    engine::RefPtr<engine::Dictionary> m_rewardInfo;
    engine::RefPtr<engine::Dictionary> m_rewardStat;
    XButton* m_rewardBtn = nullptr;
    LoginReward_Bottom* m_dayRewardList = nullptr;
    LoginReward_Top* m_dayList = nullptr;
};
