#include "shop/VipPanel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/NetReply.h"

VipPanel* VipPanel::create() {
    return engine::create<VipPanel>(&VipPanel::init);
}

bool VipPanel::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(800, 480));
    return true;
}

void VipPanel::sendVipInfo(engine::Object*) {
    if (m_bAsking) return;
    send(kVipInfoType, this, callfuncO_selector(VipPanel::sendVipInfoBack), engine::Dictionary::create(),
         nullptr);
    if (getPendingKeys().empty() || getPendingKeys().back().empty()) return;
    m_bAsking = true;
    scheduleOnce(schedule_selector(VipPanel::askTimedOut), kAskTimeout);
}

void VipPanel::sendVipInfoBack(engine::Object* reply) {
    m_bAsking = false;
    unschedule(schedule_selector(VipPanel::askTimedOut));
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (NetReply::succeeded(dict)) ++m_infoReplies;
}

void VipPanel::askTimedOut(float) {
    m_bAsking = false;
}
