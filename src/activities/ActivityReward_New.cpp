#include "activities/ActivityReward_New.h"

#include "engine/Create.h"

ActivityReward_New* ActivityReward_New::create(engine::Dictionary* reply) {
    return engine::create<ActivityReward_New>(&ActivityReward_New::initWithReply, reply);
}

bool ActivityReward_New::initWithReply(engine::Dictionary* reply) {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size()); // no content of its own yet
    m_pReply = reply;
    return true;
}
