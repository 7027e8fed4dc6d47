// ActivitiesEntrance_New: the activities hub page (view 330), built from the 23001 reply.
//
// So far the least the city's treasure box needs: the page with the reply it was built from and whether
// it stands alone (no reward tab beside it). Its icons and the guide pointer on them join this same
// class. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class ActivitiesEntrance_New : public BaseView {
public:
    static ActivitiesEntrance_New* create(bool alone, engine::Dictionary* reply);
    bool initWithReply(bool alone, engine::Dictionary* reply);

    // Points the guide's hand at the icon the task guide asks for; the icons join with the hub.
    void PointToIconByType() {}
    bool isAlone() const { return m_bAlone; }
    engine::Dictionary* getReply() const { return m_pReply.get(); }

private:
    bool m_bAlone = false;
    engine::RefPtr<engine::Dictionary> m_pReply;
};
