#include "city/CityModalPanel.h"

#include "core/Global.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "ui/PanelTouch.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr const char* kButtonSheet = "component.plist";
constexpr int kButtonPriority = -25;
} // namespace

bool CityModalPanel::show(CityModalPanel* panel) {
    engine::Layer* popup = Singleton<Global>::instance()->getPopupLayer();
    if (!panel || !popup) {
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
