#include "city/CityModalPanel.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr const char* kButtonSheet = "component.plist";
constexpr int kButtonPriority = -25;
} // namespace

bool CityModalPanel::show(CityModalPanel* panel) {
    engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer();
    if (!panel) return false;
    if (!popup) {
        engine::log("CityModalPanel: no popup layer, the panel is not shown");
        return false;
    }
    panel->setTag(kModalTag);
    popup->addChild(panel);
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = panel->getContentSize();
    panel->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    return true;
}

void CityModalPanel::registerWithTouchDispatcher() {
    PanelTouch::registerTargeted(this, 0, true);
}

bool CityModalPanel::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

bool CityModalPanel::sendOnce(int type, engine::SEL_CallFuncO handler, engine::Dictionary* params,
                              XCustomButton* button) {
    if (m_bPending) return false;
    m_bPending = true;
    m_pPendingButton = button;
    if (button) button->setEnabled(false);
    send(type, this, handler, params, nullptr);
    if (getPendingKeys().empty() || getPendingKeys().back().empty()) {
        // Nothing went out (the connection said why): the button works again.
        endRequest();
        return false;
    }
    scheduleOnce(schedule_selector(CityModalPanel::onRequestTimeout), kRequestTimeout);
    return true;
}

void CityModalPanel::endRequest() {
    if (!m_bPending) return;
    m_bPending = false;
    unschedule(schedule_selector(CityModalPanel::onRequestTimeout));
    if (XCustomButton* button = m_pPendingButton.get()) button->setEnabled(true);
    m_pPendingButton = nullptr;
}

void CityModalPanel::onRequestTimeout(float) {
    engine::log("CityModalPanel: no answer yet, the button works again");
    endRequest();
}

void CityModalPanel::closeSelf() {
    engine::RefPtr<CityModalPanel> hold(this);
    removeFromParentAndCleanup(true);
}

XCustomButton* CityModalPanel::addButton(engine::Node* place, engine::SEL_CallFunc handler,
                                         const char* normal, const char* selected) {
    if (!place) {
        engine::log("CityModalPanel: a button place is missing from the layout");
        return nullptr;
    }
    XCustomButton* button =
        XCustomButton::create(this, handler, normal, selected, normal, kButtonSheet, kButtonPriority);
    if (!button) return nullptr;
    button->setPosition(place->getPosition());
    addChild(button);
    return button;
}

bool CityModalPanel::goldCovers(int price) {
    if (Singleton<PlayerInfo>::instance()->getGold() >= price) return true;
    Singleton<PopUpViewManager>::instance()->showGoldNotEnough();
    return false;
}

engine::Dictionary* CityModalPanel::accepted(engine::Object* reply) {
    auto* dictionary = dynamic_cast<engine::Dictionary*>(reply);
    return dictionary && dictionary->valueForKey("flag")->intValue() == 1 ? dictionary : nullptr;
}

engine::Array* CityModalPanel::textValues(std::initializer_list<std::string> items) {
    engine::Array* array = engine::Array::create();
    for (const std::string& item : items)
        array->addObject(engine::String::create(item));
    return array;
}

engine::Node* CityModalPanel::loadLayout(const char* file) {
    setTouchEnabled(true);
    engine::Node* root = Singleton<PopUpViewManager>::instance()->openCcbiFile(file, "", nullptr, nullptr);
    if (!root) return nullptr;
    addChild(root);
    setContentSize(root->getContentSize());
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    return root;
}
