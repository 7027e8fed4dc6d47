#include "shop/VipPanel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"

VipPanel* VipPanel::create() {
    return engine::create<VipPanel>(&VipPanel::init);
}

bool VipPanel::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(800, 480));
    return true;
}

void VipPanel::sendVipInfo(engine::Object*) {
    // One ask at a time; a refusal says nothing and lets the next one go.
    request(kVipInfoType, engine::Dictionary::create(), callfuncO_selector(VipPanel::sendVipInfoBack),
            {.quiet = true});
}

void VipPanel::sendVipInfoBack(engine::Object*) {
    ++m_infoReplies;
}
