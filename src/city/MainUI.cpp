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
    // The top bar: the head at the upper left, the gold and copper amounts beside it.
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pUserHead = engine::Sprite::create();
    m_pUserHead->setPosition(engine::Point(50, win.height - 50));
    addChild(m_pUserHead);
    m_pGoldLabel = engine::LabelTTF::create("0", "Arial", 18);
    m_pGoldLabel->setPosition(engine::Point(200, win.height - 30));
    addChild(m_pGoldLabel);
    m_pCopperLabel = engine::LabelTTF::create("0", "Arial", 18);
    m_pCopperLabel->setPosition(engine::Point(340, win.height - 30));
    addChild(m_pCopperLabel);
    // The entries: treasure box, task icon, welfare glow, legion war, the open boss entries, the events.
    initTreasureBoxIcon();
    initTaskIcon();
    refrechFuli(nullptr);
    initEntriesState();
    return true;
}

void MainUI::setName(const char* name) {
    m_name = name ? name : "";
}

void MainUI::setCamp(engine::Integer* camp) {
    m_camp = camp ? camp->getValue() : 0;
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

void MainUI::callfunctionTips() {
    engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer();
    if (!m_hasFunctionTip || !popup) return;
    // The tip's own look joins with the feature unlock; the manager needs only its tag.
    engine::Node* tip = engine::Node::create();
    popup->addChild(tip, 0, PopUpViewManager::kFunctionTipTag);
    Singleton<PopUpViewManager>::instance()->setShowFunTip(true);
}
