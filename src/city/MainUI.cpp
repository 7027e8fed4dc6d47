#include "city/MainUI.h"

#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

MainUI* MainUI::create() {
    return engine::create<MainUI>(&MainUI::init);
}

bool MainUI::init() {
    if (!Layer::init()) return false;
    initTopUI();
    return true;
}

void MainUI::setName(const char* name) {
    m_name = name ? name : "";
}

void MainUI::setCamp(engine::Integer* camp) {
    m_camp = camp ? camp->getValue() : 0;
}

void MainUI::flashingGround(int icon, bool on) {
    m_flashing[icon] = on;
}

bool MainUI::isGroundFlashing(int icon) const {
    auto it = m_flashing.find(icon);
    return it != m_flashing.end() && it->second;
}

void MainUI::clickChargeHD(engine::Object*) {
    Global* global = Singleton<Global>::instance();
    if (global->getHideRecharge()) {
        std::string text =
            Singleton<LanguageManager>::instance()->getLanguageByKey("stopRecharge", nullptr, nullptr);
        CustomTip::showTip(text.c_str(), global->getScreenCenter(), 2.0f, 0);
        return;
    }
    ++m_chargeRequests;
    engine::log("MainUI: recharge shop requested");
}

void MainUI::otherMoney(engine::Object*) {
    ++m_otherMoneyRequests;
}
