#include "activities/ActivitiesEntrance_New.h"

#include "engine/Create.h"

ActivitiesEntrance_New* ActivitiesEntrance_New::create(bool alone, engine::Dictionary* reply) {
    return engine::create<ActivitiesEntrance_New>(&ActivitiesEntrance_New::initWithReply, alone, reply);
}

bool ActivitiesEntrance_New::initWithReply(bool alone, engine::Dictionary* reply) {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size()); // no content of its own yet
    m_bAlone = alone;
    m_pReply = reply;
    return true;
}
