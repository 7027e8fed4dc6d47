// ActivityReward_New: the timed reward-gift page of the activities hub, built from the 23001 reply.
//
// So far the least the city's treasure box needs: the page and the reply it was built from. Its gift
// list joins this same class. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class ActivityReward_New : public BaseView {
public:
    static ActivityReward_New* create(engine::Dictionary* reply);
    bool initWithReply(engine::Dictionary* reply);
    engine::Dictionary* getReply() const { return m_pReply.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pReply;
};
