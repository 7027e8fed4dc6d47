// VipPanel: the VIP panel.
//
// So far the panel and its info request (13052, through the request helper, so that closing the panel
// drops it): one ask at a time, the next allowed once any reply came or after the helper's time-out
// (kAskTimeout unless the setting says otherwise) without one. The VIP levels and their privileges join this
// same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class VipPanel : public BaseView {
public:
    static constexpr int kVipInfoType = 13052;
    static constexpr float kAskTimeout = 30; // the request helper's time-out (BaseView::requestTimeout)
    static VipPanel* create();
    bool init() override;
    // Asks the game server for the VIP information. Also the tab panel's callback.
    void sendVipInfo(engine::Object* sender = nullptr);
    // Replies with flag 1 taken so far.
    int getInfoReplies() const { return m_infoReplies; }
    bool isAsking() const { return isRequestPending(); }

private:
    void sendVipInfoBack(engine::Object* reply);
    int m_infoReplies = 0;
};
