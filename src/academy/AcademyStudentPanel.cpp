/*
 * Puts a running study on screen and lets the player pay gold to end it early. The constructor
 * builds the whole panel from the item; after that update() rewrites just the time and the price.
 * Both come from the item's getEndTime(), which is used here as time left, not as a clock moment.
 * speedUp() checks the gold and sends the request, and onSpeedUp() finishes the item, announces
 * the cost and closes or reopens views.
 */
#include "academy/AcademyStudentPanel.h"

#include "academy/AcademyController.h"
#include "academy/AcademyViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/model/AcademyItemModel.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

AcademyStudentPanel::AcademyStudentPanel(AcademyItemModel* item) : m_pItem(item) {
    initialization();
}

void AcademyStudentPanel::initialization() {
    BaseView::init();
    // The level mark and the bars come from these sheets; a sheet that does not load leaves its
    // pictures out.
    TechEffectLines::loadSheets();
    // Font size 15 and colour 26, the same pair setGold() uses for a price the player can pay.
    const LabelLook look{15, 26};
    build({"AcademyStudentPanel",
           "AcademyStudentPanel.ccbi",
           {
               node(m_pBackground, "1"),
               label(m_pName, "3", nullptr, look),
               label(m_pPriceCaption, "4", "academySpeedUpCost", look),
               node(m_pLevel, "5"),
               label(m_pTimeCaption, "6", "surplusTime", look),
               label(m_pTime, "7", nullptr, look),
               node(m_pButtonPlace, "8"),
               label(m_pPrice, "10", nullptr, look),
               node(m_pSoldiersNode, "11"),
               nodes(m_pLineIcons, "11/", 1),
               node(m_pInteriorOnly, "12"),
               node(m_pInterNode, "13"),
           }});
    if (m_pBackground) m_pBackground->setAnchorPoint(Point(0, 0));
    TechEffectLines::styleLines(m_pSoldiersNode, m_pInterNode, 26);
    // Without an item the panel stops here with its layout bound and styled, but with no texts
    // filled in and no speed-up button.
    if (!m_pItem) return;
    if (m_pInteriorOnly) m_pInteriorOnly->setVisible(m_pItem->getType() == kTechInterior);
    if (m_pName) m_pName->setString(m_pItem->getItem()->name.c_str());
    m_lines.setLevelMark(m_pItem.get(), m_pLevel);
    setTime();
    setGold();
    // A type outside these three draws no effect lines; the button is still added.
    if (m_pItem->getType() == kTechInterior)
        showInterTechInfo();
    else if (m_pItem->getType() == kTechSoldier || m_pItem->getType() == kTechMachine)
        showSoldierTechInfo();
    setSeepBtn();
}

// Meant to run once per panel: it adds a new button and does not take an earlier one off.
void AcademyStudentPanel::setSeepBtn() {
    m_pSpeed = XButton::create(text("speedUpLabel"), this, callfunc_selector(AcademyStudentPanel::speedUp), 0,
                               50, 49, 1, 0);
    if (!m_pSpeed) return;
    m_pSpeed->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(m_pSpeed);
    if (m_pButtonPlace) placeByCentre(m_pSpeed, m_pButtonPlace->getPosition());
}

void AcademyStudentPanel::showSoldierTechInfo() {
    m_lines.drawSoldierLines(m_pItem.get(), m_pSoldiersNode, m_pInterNode, false);
}

void AcademyStudentPanel::showInterTechInfo() {
    m_lines.drawInteriorLines(m_pItem.get(), m_pSoldiersNode, m_pInterNode);
}

std::string AcademyStudentPanel::getLevelURL(int level) {
    return TechEffectLines::levelURL(level);
}

// hasInstance() is asked first, so a panel destroyed when there is no controller does not call
// instance().
AcademyStudentPanel::~AcademyStudentPanel() {
    if (AcademyController::hasInstance()) Singleton<AcademyController>::instance()->forgetStudentView(this);
}

// Worked out anew from the time left on each call, so two calls on either side of a tick may
// differ. Without an item the time left counts as 0.
int AcademyStudentPanel::price() const {
    const int left = m_pItem ? m_pItem->getEndTime() : 0;
    return global()->getQuickenCostGold(static_cast<float>(left), kQuickenAcademy);
}

void AcademyStudentPanel::update(Object*) {
    setTime();
    setGold();
}

void AcademyStudentPanel::setTime() {
    if (m_pTime && m_pItem) m_pTime->setString(StringUtils::formatTime(m_pItem->getEndTime()).c_str());
}

void AcademyStudentPanel::setGold() {
    if (!m_pPrice) return;
    const int cost = price();
    // The leading :: is needed: the local variable has the function's name and already hides it in
    // its own initializer.
    SystemStyle* style = ::style();
    // The colour is chosen again on each refresh, so it follows changes in the player's gold. With
    // a cost of 30, 29 gold gives colour 1006 and 30 gold gives 26.
    style->setDefaultFont(m_pPrice, static_cast<float>(style->getFontSize15()),
                          player()->getGold() < cost ? 1006 : 26, SystemStyle::kDefFontName);
    m_pPrice->setString(std::to_string(cost).c_str());
}

void AcademyStudentPanel::speedUp() {
    if (!m_pItem) return;
    // Uses the same strict comparison as setGold(), so gold equal to the price is enough to send
    // the request.
    if (player()->getGold() < price()) {
        panels()->showGoldNotEnough();
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_pItem->getBuildingId()), "BuildingId");
    // The price asked rides with the request: the count may reach 0 before the reply.
    request(kSpeedUpType, params, callfuncO_selector(AcademyStudentPanel::onSpeedUp),
            {.data = Integer::create(price()), .stores = true});
}

// keep holds the panel until the method returns, since closing the view may drop the last other
// reference. speedUp() sends nothing without an item, so the item is expected to be set here.
void AcademyStudentPanel::onSpeedUp(Object* reply) {
    RefPtr<AcademyStudentPanel> keep(this);
    RefPtr<AcademyItemModel> item = m_pItem;
    const int cost = NetReply::dataInt(reply);
    // Building and tree are copied before the study is finished and the view closed, so the
    // reopening below does not depend on what those steps change.
    const int building = item->getBuildingId();
    const int tree = item->getType();
    // A page the window shows no longer (its other tab) opens nothing.
    const bool shown = isRunning();
    // A study the count finished while the reply was out has had its level already.
    if (item->isStudenting()) item->finishStudent();
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // The event carries a change, not a new total: a price of 30 is sent as -30.
    bus->dispatcherEvent("player_update_gold_event", Integer::create(-cost));
    // Only this panel: one closed after the time-out leaves a newer view 203 alone.
    if (panels()->getPanelById(ViewIds::kAcademyStudent) == this) panels()->close(ViewIds::kAcademyStudent);
    if (!shown) return;
    Dictionary* reopen = Dictionary::create();
    reopen->setObject(Integer::create(building), "BuildingId");
    reopen->setObject(Integer::create(tree), "viewindex");
    bus->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_EVENT", reopen);
}
