/*
 * Shows what a technology's next level needs and starts the study when the player taps the button.
 * The constructor binds the layout, then fills it from the item, and showCondition() ends the pass
 * with either the highest-level tip or the needs and the button. The next level's record is not
 * stored: nextRecord() looks it up from the item's current level each time, for display, checks
 * and payment alike. A tap runs checkLevel() and then checkGold(); the request's reply goes to
 * onReturnStudent(), which takes the cost and announces the study.
 */
#include "academy/AcademyTechInfoPanel.h"

#include "academy/AcademyViewIds.h"
#include "config/AcademyTable.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/model/AcademyItemModel.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "ui/DialogTouch.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
// These two cost types are the ones this panel can show, compare and deduct. A record with another
// type gets no cost text and cannot be started.
constexpr int kJCoin = 2;
constexpr int kCopper = 3;
} // namespace

// The academy level is copied once here, and the later level checks compare against this copy.
AcademyTechInfoPanel::AcademyTechInfoPanel(AcademyItemModel* item, int academyLevel)
    : m_pItem(item), m_academyLevel(academyLevel) {
    initialization();
}

void AcademyTechInfoPanel::initialization() {
    BaseView::init();
    // Off when made: switched on, it takes the touches that begin on it at the panel grade.
    PanelTouch::follow(this);
    // Without both sheets the layout stands as it was read: nothing is bound, styled or filled.
    if (!TechEffectLines::loadSheets()) {
        // With an empty binding list the node pointers stay null and no start button is made,
        // which is why the other methods test them before use.
        build({"AcademyTechInfoPanel", "AcademyTechInfoPanel.ccbi", {}});
        return;
    }
    // Captions and the name use colour 26, values 28. showCondition() may later turn the cost to
    // 1006.
    const LabelLook plain{15, 26};
    const LabelLook value{15, 28};
    build({"AcademyTechInfoPanel",
           "AcademyTechInfoPanel.ccbi",
           {
               node(m_pBackground, "1"),
               node(m_pLevel, "2"),
               node(m_pLogo, "3"),
               label(m_pName, "4", nullptr, plain),
               node(m_pSoldiersNode, "5"),
               nodes(m_pLineIcons, "5/", 1),
               node(m_pInterNode, "6"),
               node(m_pJunziIcon, "6/1"),
               node(m_pConditionNode, "7"),
               label(m_pCondition, "7/9", nullptr, value),
               label(m_pTimeCaption, "7/1", "academyStudentTime", plain),
               label(m_pConditionTitle, "7/2", "academyConditiontile", plain),
               node(m_pButtonPlace, "7/3"),
               node(m_pTick, "7/4"),
               label(m_pTime, "7/6", nullptr, value),
               node(m_pCurrency, "7/7"),
               label(m_pCost, "7/8", nullptr, value),
               node(m_pMaxNode, "8"),
               label(m_pMaxText, "8/1", nullptr, {15, 1006}),
               node(m_pInteriorOnly, "10"),
           }});
    // The soldier line texts in the value colour here.
    TechEffectLines::styleLines(m_pSoldiersNode, m_pInterNode, 41);
    // The setters below need the bound nodes, so they come after build(). showCondition() is last
    // and also creates the button.
    if (!m_pItem) return;
    if (m_pInteriorOnly) m_pInteriorOnly->setVisible(m_pItem->getType() == kTechInterior);
    setLevel();
    setLogo();
    setName();
    setBaseInfo();
    showCondition();
}

void AcademyTechInfoPanel::setLevel() {
    m_lines.setLevelMark(m_pItem.get(), m_pLevel);
}

std::string AcademyTechInfoPanel::getLevelURL(int level) {
    return TechEffectLines::levelURL(level);
}

std::string AcademyTechInfoPanel::getLogoURL(int, int) {
    // No technology names a picture of its own: the layout's stays.
    return std::string();
}

void AcademyTechInfoPanel::setLogo() {
    if (!m_pItem || !m_pLogo) return;
    const std::string name = getLogoURL(m_pItem->getType(), m_pItem->getId());
    if (name.empty()) return;
    if (m_pItem->getType() == kTechMachine)
        showFrame(m_pLogo, name);
    else
        showPicture(m_pLogo, name);
}

void AcademyTechInfoPanel::setName() {
    if (m_pName && m_pItem && m_pItem->getItem()) m_pName->setString(m_pItem->getItem()->name.c_str());
}

void AcademyTechInfoPanel::setBaseInfo() {
    if (!m_pItem) return;
    switch (m_pItem->getType()) {
    case kTechSoldier:
        showSoldierTechInfo();
        break;
    case kTechInterior:
        showInterTechInfo();
        break;
    case kTechMachine:
        showMachineTechInfo();
        break;
    default:
        break;
    }
}

void AcademyTechInfoPanel::showSoldierTechInfo() {
    m_lines.drawSoldierLines(m_pItem.get(), m_pSoldiersNode, m_pInterNode, false);
}

// Machines share the soldier drawing; the last argument is what sets them apart.
void AcademyTechInfoPanel::showMachineTechInfo() {
    m_lines.drawSoldierLines(m_pItem.get(), m_pSoldiersNode, m_pInterNode, true);
}

void AcademyTechInfoPanel::showInterTechInfo() {
    m_lines.drawInteriorLines(m_pItem.get(), m_pSoldiersNode, m_pInterNode);
}

// Does nothing until showCondition() has made the button. Visibility and enabling change together,
// so a hidden button is not left enabled.
void AcademyTechInfoPanel::setBtnVisable(bool visible) {
    if (!m_pStart) return;
    m_pStart->setVisible(visible);
    m_pStart->setEnabled(visible);
}

// No item counts as highest level, which makes checkLevel() and checkGold() refuse. Interior
// technologies are looked up by tree and id, the others by id alone in the lines' own table. With
// a highest level of 10, level 9 gives false and 10 or more gives true.
bool AcademyTechInfoPanel::isMaxLevel() {
    if (!m_pItem) return true;
    const int id = m_pItem->getId();
    const int highest = m_pItem->getType() == kTechInterior
                            ? Singleton<AcademyTable>::instance()->getMaxLevel(kTechInterior, id)
                            : m_lines.table().getMaxLevel(id);
    return m_pItem->getCurLevel() >= highest;
}

// At current level 4 this is the record of level 5. It does not test for the highest level itself;
// showCondition(), checkLevel() and checkGold() ask isMaxLevel() first. Without an item it is a
// default record.
tagTECHNOLOGYSIMPLEINFO AcademyTechInfoPanel::nextRecord() const {
    if (!m_pItem) return {};
    return Singleton<AcademyTable>::instance()->getTech(m_pItem->getType(), m_pItem->getId(),
                                                        ReplyNumber::add(m_pItem->getCurLevel(), 1));
}

// The 0 for other types is no real balance, so callers must rule those types out before comparing.
int AcademyTechInfoPanel::held(int costType) const {
    PlayerInfo* player = ::player();
    if (costType == kJCoin) return player->getJCoin();
    if (costType == kCopper) return player->getCopper();
    return 0;
}

// Shows one of two nodes, the tip or the conditions, and hides the other. At the highest level it
// returns before any record is looked up or any button made.
void AcademyTechInfoPanel::showCondition() {
    if (isMaxLevel()) {
        if (m_pMaxNode) m_pMaxNode->setVisible(true);
        if (m_pConditionNode) m_pConditionNode->setVisible(false);
        if (m_pMaxText) m_pMaxText->setString(text("academyMaxTip").c_str());
        return;
    }
    if (m_pMaxNode) m_pMaxNode->setVisible(false);
    if (m_pConditionNode) m_pConditionNode->setVisible(true);
    const tagTECHNOLOGYSIMPLEINFO next = nextRecord();
    if (m_pCondition)
        m_pCondition->setString(text("academyCondition", {std::to_string(next.bookLevelNeed)}).c_str());
    if (m_pTime) m_pTime->setString(StringUtils::formatTime(next.learnTime).c_str());
    // For any other cost type the cost text and currency picture stay as the layout has them.
    if (next.costType == kJCoin || next.costType == kCopper) {
        if (m_pCost) {
            // Same limit as checkGold(): with a cost of 500, holding 499 gives colour 1006 and
            // holding 500 gives 28.
            style()->setColor(m_pCost, held(next.costType) < next.learnCost ? 1006 : 28);
            m_pCost->setString(std::to_string(next.learnCost).c_str());
        }
        showFrame(m_pCurrency, next.costType == kJCoin ? "IconJCoin.png" : "iconCopper.png");
    }
    // Takes off the button of an earlier pass before the pointer is overwritten; otherwise both
    // would stay on the node.
    if (m_pStart && m_pStart->getParent()) m_pStart->removeFromParentAndCleanup(false);
    m_pStart = XButton::create(text("academyTechStartStudent"), this,
                               callfunc_selector(AcademyTechInfoPanel::clickStudentHD), 0, 50, 49, 1, 0);
    if (m_pStart && m_pConditionNode) {
        m_pStart->setAnchorPoint(Point(0.5f, 0.5f));
        // The button is a child of the condition node, so hiding that node hides it too.
        m_pConditionNode->addChild(m_pStart);
        if (m_pButtonPlace) placeByCentre(m_pStart, m_pButtonPlace->getPosition());
    }
    // Only the level decides whether the button shows: with a need of 5, level 4 hides it and
    // level 5 shows it. A lack of money leaves it in place, so that a tap can bring up the
    // shortage prompt.
    const bool reached = m_academyLevel >= next.bookLevelNeed;
    if (m_pStart) {
        m_pStart->setVisible(reached);
        m_pStart->setEnabled(reached);
    }
    showFrame(m_pTick, reached ? "legiongou.png" : "gou_gray.png");
    if (m_pTick) m_pTick->setAnchorPoint(Point(0, 0));
}

bool AcademyTechInfoPanel::checkLevel() {
    // The order matters: at the highest level the test stops before asking for a record one level
    // beyond it.
    return !isMaxLevel() && m_academyLevel >= nextRecord().bookLevelNeed;
}

// Compares the currency named by the record, JCoin or copper, not the player's gold.
bool AcademyTechInfoPanel::checkGold() {
    if (isMaxLevel()) return false;
    const tagTECHNOLOGYSIMPLEINFO next = nextRecord();
    // Without this line an unknown type with cost 0 would pass, because held() returns 0 and 0 >=
    // 0 is true.
    if (next.costType != kJCoin && next.costType != kCopper) return false;
    return held(next.costType) >= next.learnCost;
}

// Also handed to the shortage prompt as its callback, so a call from there goes through all the
// checks again. A level that is too low ends the tap silently; a lack of money leads to the
// prompt.
void AcademyTechInfoPanel::clickStudentHD() {
    if (!m_pItem || !checkLevel()) return;
    if (checkGold()) {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(m_pItem->getBuildingId()), "BuildingId");
        // Machine technologies (3) go out under the soldier category (1), while interior ones keep
        // 2. "TechType" carries the technology's id, not its tree.
        params->setObject(
            Integer::create(m_pItem->getType() == kTechMachine ? kTechSoldier : m_pItem->getType()),
            "TechCategory");
        params->setObject(Integer::create(m_pItem->getId()), "TechType");
        request(kStartType, params, callfuncO_selector(AcademyTechInfoPanel::onReturnStudent),
                {.stores = true});
        return;
    }
    // The level check has passed by now, so a next level exists and the cost or its type is what
    // failed. An unsupported type gets no prompt.
    const tagTECHNOLOGYSIMPLEINFO next = nextRecord();
    if (next.costType == kJCoin || next.costType == kCopper)
        panels()->showGoodsNotEnough(ReplyNumber::narrow<int16_t>(next.costType), next.learnCost, this,
                                     callfunc_selector(AcademyTechInfoPanel::clickStudentHD), nullptr,
                                     nullptr);
}

// keep guards against a listener that closes the panel during the first event, as m_pItem is read
// again for the second.
void AcademyTechInfoPanel::onReturnStudent(Object*) {
    RefPtr<AcademyTechInfoPanel> keep(this);
    // Looked up again, not carried with the request, so it matches the record checked at the tap
    // as long as the item's current level has not moved. For example, a record with cost 500 and
    // learnTime 3600 takes 500 and sets 3600 as the time left.
    const tagTECHNOLOGYSIMPLEINFO next = nextRecord();
    PlayerInfo* player = ::player();
    if (next.costType == kJCoin) player->setJCoinSub(next.learnCost);
    if (next.costType == kCopper) player->setCopperSub(next.learnCost);
    m_pItem->setEndTime(next.learnTime);
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // Cost and time are set before the events, so listeners receive the item with its new time.
    bus->dispatcherEvent("ACADEMY_START_STUDENT", m_pItem.get());
    bus->dispatcherEvent("ACADEMY_SHOW_STUDENTINFO_EVENT", m_pItem.get());
}

// The tree is read and the panel kept before the close, which may release it. Without an item the
// list opens on the soldier tree.
void AcademyTechInfoPanel::callBackFun() {
    RefPtr<AcademyTechInfoPanel> keep(this);
    const int tree = m_pItem ? m_pItem->getType() : kTechSoldier;
    panels()->close(ViewIds::kAcademyTechInfo);
    GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_LISTVIEW_BY_TYPE_EVENT",
                                                                 Integer::create(tree));
}

void AcademyTechInfoPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// Claims a touch only if it begins inside the panel's box.
bool AcademyTechInfoPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return touchInBox(this, touch);
}
