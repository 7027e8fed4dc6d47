// RegistrationConfigList: the sign-in month: make-up fees ("config/city/tb_cfg_act_signin_fee.plist") and
// daily rewards ("config/city/tb_cfg_act_signin_reward.plist"), read at construction.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <map>

class SigninAwardConfig;

class RegistrationConfigList : public Singleton<RegistrationConfigList> {
public:
    RegistrationConfigList();

    // The fee of make-up number (fee rows - remaining + 1); 0 when that make-up has no row.
    int getFee(int remaining);
    SigninAwardConfig* getSigninAward(int awardId);
    static constexpr int kLastDay = 30;

    // Days startDay..29, the final award as day 30, then days 1..startDay-1 (day 30's own row among them
    // for a start past it), each day its first row; days without a row are left out.
    engine::Array* getSinginAwardList(int startDay, int finalAwardId);

private:
    // The first row of each day the rows name, by day.
    std::map<int, SigninAwardConfig*> firstOfEachDay() const;

    engine::RefPtr<engine::Dictionary> m_pFees;
    engine::RefPtr<engine::Dictionary> m_pFeeFile;
    engine::RefPtr<engine::Dictionary> m_pAwards;
    engine::RefPtr<engine::Dictionary> m_pAwardFile;
};
