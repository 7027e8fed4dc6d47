/*
 * Shows the team instances of one difficulty as a horizontal strip, with the selected one's
 * rewards, cost and button below. Replies go into the MushoudenController first, and the page
 * reads its rows back from there by index, so reload must follow a change to the keeper's list.
 * reload selects the first row, and the selection drives the reward strip, the price labels and
 * which of the two buttons is seen. Starting hands the instance to the controller; a reset is
 * confirmed, requested and then booked locally. The guide's hand is placed last in these paths,
 * since drawing rows takes it away.
 */
#include "tower/MushoudenView.h"

#include "battle/BattleViewIds.h"
#include "battle/scenes/BattleGlobal.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "tower/MushoudenController.h"
#include "tower/MushoudenListCell.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/CellRow.h"
#include "ui/NodePlace.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XTipsPanel.h"
#include "widgets/ZZ_TableView.h"

namespace {
// The row's tag inside its table cell: tableListCellWithShowed makes the row under it, and the
// selection and the guide find it again by it.
constexpr int kCellTag = 1;
constexpr int kInView = 4;
constexpr int kTipsZOrder = 50;

MushoudenController* keeper() {
    return Singleton<MushoudenController>::instance();
}
} // namespace

MushoudenView::MushoudenView() {
    // Ends the handover that the controller marks when it switches panels; from here on
    // toCheckGotoCity may act again.
    Singleton<BattleGlobal>::instance()->setIsOperationing(false);
}

MushoudenView::~MushoudenView() {
    // The lists are reference counted and may outlive the page, while their delegates are the page
    // itself and one of its members.
    for (ZZ_TableView* list : {m_pList.get(), m_pRewards.get()})
        if (list) list->setDelegate(nullptr);
}

MushoudenView* MushoudenView::create(int difficulty) {
    MushoudenView* view = engine::create<MushoudenView>(&MushoudenView::init);
    // Set only after init, so init must not read the difficulty.
    if (view) view->setDifficult(difficulty);
    return view;
}

bool MushoudenView::init() {
    if (!BaseView::init()) return false;
    if (!build({"MushoudenView",
                "MushoudenView.ccbi",
                {named(node(nodeBtnStart, "nodeBtnStart")),
                 named(label(labelFBReward, "labelFBReward", nullptr, {18, 45})),
                 named(node(labelActionCost, "labelActionCost")),
                 named(label(m_pLabelResetCost, "m_pLabelResetCost", nullptr, {17, 41})),
                 named(node(layerReferList, "layerReferList")),
                 named(node(nodeReferRewardList, "nodeReferRewardList"))},
                PanelLayout::Load::Owned}))
        return false;
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    // Both strips are built alike and differ only in area and delegate. A missing area gives a
    // null list, which the later code checks for.
    const auto strip = [&](engine::Node* area, ZZ_TableViewDelegate* delegate) -> ZZ_TableView* {
        if (!area) return nullptr;
        const engine::Size size = area->getContentSize();
        // Over the area's own rectangle: the list is the panel's child.
        ZZ_TableView* list = ZZ_TableView::createTableView(
            engine::Rect(area->getPosition(), size), area->getPosition() + offset, kCellTag,
            engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
        if (!list) return nullptr;
        list->setIsScroll(true);
        // On a horizontal list this is the width of a cell: an area 400 wide shows four cells of
        // 100.
        list->setRowHight(size.width / kInView);
        list->setDelegate(delegate);
        addChild(list);
        return list;
    };
    m_pList = strip(layerReferList, this);
    m_pRewards = strip(nodeReferRewardList, &m_rewardDelegate);
    // An eighth of the width is the middle of one of the four cells: 50 in an area 400 wide.
    if (nodeReferRewardList)
        m_rewardDelegate.setCellCenter(engine::Point(nodeReferRewardList->getContentSize().width / 8,
                                                     nodeReferRewardList->getContentSize().height / 2));
    // The item tip of a touched reward, hidden until then.
    if (XTipsPanel* tips = XTipsPanel::create()) {
        tips->setVisible(false);
        addChild(tips, kTipsZOrder);
        m_rewardDelegate.setTips(tips);
    }
    if (labelFBReward) labelFBReward->setString(text("MushoudenFBReward").c_str());
    setActionCost(0);
    m_pStart = XButton::create(text("startBattle"), this, callfunc_selector(MushoudenView::onBtnStart), 0, 50,
                               49, 1, 0);
    m_pReset = XButton::create(text("ResetTeamCount"), this,
                               callfunc_selector(MushoudenView::onBtnBuyTeamCount), 0, 50, 49, 1, 0);
    // The buttons share one place and are never shown together. Both stay disabled until a
    // selected row decides which applies.
    for (XButton* b : {m_pStart, m_pReset}) {
        if (!b) continue;
        b->setEnabled(false);
        // Centred on its holder, scaled about its centre.
        b->setAnchorPoint(engine::Point(0.5f, 0.5f));
        placeByCentre(b, engine::Point());
        if (nodeBtnStart) nodeBtnStart->addChild(b);
    }
    if (m_pReset) m_pReset->setVisible(false);
    if (labelActionCost) labelActionCost->setVisible(true);
    if (m_pLabelResetCost) m_pLabelResetCost->setVisible(false);
    return true;
}

void MushoudenView::setDifficult(int d) {
    m_difficult = d;
    // The reward delegate keeps its own copy of the difficulty, so a change has to go through
    // here.
    m_rewardDelegate.setDifficult(d);
}

// Null for -1, the value of no selection, and for an index past the end. The keeper is asked anew
// at each call, so the result follows the latest reply.
TeamWardInfo* MushoudenView::wardAt(int index) const {
    engine::Array* wards = keeper()->getMushoudenViewInfo(m_difficult);
    return index >= 0 && static_cast<unsigned>(index) < wards->count()
               ? static_cast<TeamWardInfo*>(wards->objectAtIndex(static_cast<unsigned>(index)))
               : nullptr;
}

int MushoudenView::resetPrice() const {
    return global()->getGoldPrice(static_cast<float>(keeper()->getCostByDifficult(m_difficult)));
}

void MushoudenView::showResetPrice() {
    if (m_pLabelResetCost)
        m_pLabelResetCost->setString(text("MushoudenResetCost", {std::to_string(resetPrice())}).c_str());
}

// Having exactly the points needed counts as enough: at a cost of 6, a player with 5 gets style
// 1006 and one with 6 gets 41.
void MushoudenView::setActionCost(int points) {
    style()->setDefaultFont(labelActionCost, static_cast<float>(style()->getFontSizeOf(17)),
                            player()->getActionPoint() < points ? 1006 : 41, SystemStyle::kDefFontName);
    if (labelActionCost)
        labelActionCost->setString(text("MushoudenActionCost", {std::to_string(points)}).c_str());
}

void MushoudenView::updateView() {
    // Until the reply comes nothing is selected, so a press on the start button finds no instance
    // and does nothing.
    m_selected = -1;
    request(kInfoRequest, nullptr, callfuncO_selector(MushoudenView::onMsgGetInfo), {.spinner = true});
}

void MushoudenView::onEnter() {
    BaseView::onEnter();
    // A tab switch drops the list asked by the page it takes off: the page shown asks again while no
    // list has come and none is out.
    if (keeper()->getAllInstances()->count() == 0 && !isRequestPending()) updateView();
}

void MushoudenView::reload() {
    const int count = static_cast<int>(keeper()->getMushoudenViewInfo(m_difficult)->count());
    // Cleared before the tables reload, because rows compare their index with it while they are
    // drawn. Row 0 is selected afterwards through the same path as a touch, which also fills the
    // rewards and sets the buttons.
    m_selected = -1;
    m_rewardDelegate.setSelectIndex(-1);
    if (m_pRewards) {
        m_pRewards->setRowNumber(0);
        m_pRewards->reloadData();
    }
    if (m_pList) {
        m_pList->setRowNumber(count);
        m_pList->reloadData();
    }
    if (count > 0) TableListCellWithSelected(nullptr, 0);
    showResetPrice();
}

void MushoudenView::onMsgGetInfo(engine::Object* reply) {
    // Stored first: reload reads the keeper, and the guide then needs the finished rows to point
    // at.
    keeper()->setMushoudenViewInfo(reply);
    reload();
    PointToMushou();
}

void MushoudenView::refresh(engine::Object*) {
    reload();
    // The selection made by reload may have put the guide's hand on the start button; it is taken
    // off again here.
    if (m_selected >= 0) tasks()->removeTaskHand();
}

void MushoudenView::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false;
    MushoudenListCell* row = cellRowMade<MushoudenListCell>(cell, kCellTag, made);
    if (!row) return;
    // Cells are reused, so scale and place are set once when the row is made; everything below is
    // set at every showing.
    if (made) {
        row->setScale(0.8f);
        row->setPosition(-10, -20);
    }
    TeamWardInfo* ward = wardAt(index);
    if (!ward) return;
    row->setSelected(index == m_selected);
    row->setFBName(texts()->getMulBattleName(ward->m_teamWardId));
    row->setTimesCount(ward->m_count, ward->m_defOpen);
    row->setBoss(ward->m_generalType);
    row->setEnabled(ward->m_isOpen != 0);
    tasks()->removeTaskHand();
}

// The cell is not used, so code can select a row by index with a null cell.
void MushoudenView::TableListCellWithSelected(engine::TableViewCell*, int index) {
    TeamWardInfo* ward = wardAt(index);
    if (!ward) return;
    if (m_pList) {
        // Going from 1 to 3 turns row 1 off and row 3 on. The check for -1 comes before the cast,
        // which would make it a huge index. A row without a cell now gets its state from
        // m_selected when it is drawn.
        for (int i : {m_selected, index}) {
            engine::TableViewCell* shown = i >= 0 ? m_pList->cellAtIndex(static_cast<unsigned>(i)) : nullptr;
            if (auto* row =
                    shown ? dynamic_cast<MushoudenListCell*>(shown->getChildByTag(kCellTag)) : nullptr)
                row->setSelected(i == index);
        }
    }
    m_selected = index;
    m_rewardDelegate.setSelectIndex(index);
    if (m_pRewards) {
        m_pRewards->setRowNumber(static_cast<int>(ward->m_rewards->count()));
        m_pRewards->reloadData();
    }
    setActionCost(ward->m_actPointNeed);
    // Only a count of exactly 0 brings the reset button and its price. A count below 0 keeps the
    // start button in view but disabled.
    const bool left = ward->m_count != 0;
    if (m_pStart) {
        m_pStart->setVisible(left);
        m_pStart->setEnabled(left && ward->m_isOpen != 0 && ward->m_count >= 1 &&
                             player()->getActionPoint() >= ward->m_actPointNeed);
    }
    if (m_pReset) {
        m_pReset->setVisible(!left);
        m_pReset->setEnabled(!left);
    }
    if (labelActionCost) labelActionCost->setVisible(left);
    if (m_pLabelResetCost) m_pLabelResetCost->setVisible(!left);
    // Comes after the buttons are set, as the hand goes only to an enabled start button.
    PointToBtnStart(index);
}

void MushoudenView::onBtnStart() {
    // Closing the tabs for the partner selection lets this page go: it stays until the end here.
    engine::RefPtr<MushoudenView> hold(this);
    tasks()->removeAndUpdate();
    TeamWardInfo* ward = wardAt(m_selected);
    if (!ward) return;
    // Checked again at the press, since the player's points may have changed after the row was
    // selected. The first reason that applies is told: locked, then too few points, then no
    // attempts left; with no attempts the points are not mentioned.
    if (ward->m_isOpen == 0) return toast("FBNotOpened");
    if (ward->m_count > 0 && player()->getActionPoint() < ward->m_actPointNeed)
        return toast("xingdonglibugouTip0");
    if (ward->m_count > 0) {
        // The partner selection takes over: closing this panel is no way back to the city.
        Singleton<MushoudenController>::instance()->enterSelectPartner(ward);
        return;
    }
    toast("FBNotTimes");
}

// Only asks: the request goes out from onPanelEnterBuyTeamCount once the player agrees.
void MushoudenView::onBtnBuyTeamCount() {
    tasks()->removeAndUpdate();
    const std::string tip =
        text("useLabel") + std::to_string(resetPrice()) + text("coin1") + text("ResetFBCount");
    Tip::showTip(tip, this, callfunc_selector(MushoudenView::onPanelEnterBuyTeamCount), nullptr, nullptr,
                 false);
}

void MushoudenView::onPanelEnterBuyTeamCount() {
    const int price = resetPrice();
    // Outside the city a lack of gold ends in a toast before isEnoughCost is asked; in the city
    // isEnoughCost alone decides. A price equal to the gold held passes.
    if (player()->getCurrScene() != kSceneCity && price > player()->getGold())
        return toast("MJZhuangjinbuzu");
    if (!CommonFunc::isEnoughCost(1, price, true)) return;
    engine::Dictionary* params = engine::Dictionary::create();
    // The request names the difficulty and no instance: one reset covers all instances of that
    // difficulty, as the loop in onMsgBuyTeamCount does.
    params->setObject(engine::Integer::create(m_difficult), "Difficult");
    request(kResetRequest, params, callfuncO_selector(MushoudenView::onMsgBuyTeamCount), {.spinner = true});
}

void MushoudenView::onMsgBuyTeamCount(engine::Object*) {
    // The reply is not read: the price is taken off and the counts are refilled here. An instance
    // at (0/2) shows (2/2) after the reload, which also moves the selection back to the first row.
    player()->setGoldSub(resetPrice());
    engine::Array* wards = keeper()->getMushoudenViewInfo(m_difficult);
    // These are the keeper's own records, so the new counts remain when this page is gone.
    for (engine::Object* o : *wards) {
        auto* ward = static_cast<TeamWardInfo*>(o);
        ward->m_count = ward->m_defOpen;
    }
    reload();
}

// Leaves for the city only when the player is elsewhere and no switch between the team panels is
// under way. The music and the timers are dealt with before the event that changes the scene.
void MushoudenView::toCheckGotoCity(engine::Object*) {
    if (player()->getCurrScene() == kSceneCity || Singleton<BattleGlobal>::instance()->getIsOperationing())
        return;
    panels()->removeCloseViewCallBack(ViewIds::kTeamInstanceSecond);
    BattleGlobal::restoreMusic();
    unscheduleAllSelectors();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

namespace {
// The guide leads to the team instances of difficulty d.
bool guidedTo(int d) {
    TaskIndexController* guide = tasks();
    return guide->getNumbyTag("tabtag") == d && guide->getNumbyTag("markflag") == 102 &&
           guide->getNumbyTag("t_tag") == 4;
}
} // namespace

void MushoudenView::PointToMushou() {
    TaskIndexController* guide = tasks();
    if (!guidedTo(m_difficult)) return guide->removeAndUpdate();
    // Counted from 1, while rows count from 0: a target of 3 points at row 2. Below 1 there is no
    // row to point at.
    const int target = guide->getNumbyTag("zhanyitag");
    if (target < 1) return;
    // guideToIndex runs first, and its scrolling and selecting may move or remove the hand; this
    // call then sets its final place.
    guide->setTaskHandPos(guideToIndex(target - 1), 1, 0, nullptr);
}

engine::Point MushoudenView::guideToIndex(int index) {
    if (!m_pList || index < 0 || index >= m_pList->getRowNumber()) return engine::Point(0, 0);
    // Scrolled into view before the cell is asked for, as a row out of view may have no cell to
    // measure.
    m_pList->offsetByIndex(index, false);
    TableListCellWithSelected(nullptr, index);
    engine::TableViewCell* cell = m_pList->cellAtIndex(static_cast<unsigned>(index));
    auto* row = cell ? dynamic_cast<MushoudenListCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    return row ? row->getCenterPos() : engine::Point(0, 0);
}

void MushoudenView::PointToBtnStart(int index) {
    TaskIndexController* guide = tasks();
    // Taken off before the checks, so selecting a row other than the guide's target leaves no hand
    // behind.
    guide->removeTaskHand();
    const int target = guide->getNumbyTag("zhanyitag");
    if (!guidedTo(m_difficult) || target <= 0 || target != index + 1) return;
    if (!m_pStart || !m_pStart->getEnabled() || !m_pStart->getParent()) return;
    // The button's anchor point (its centre) in world space, whatever the button's class does with it.
    engine::Point at = m_pStart->convertToWorldSpace(m_pStart->getAnchorPointInPoints());
    // Raised by a third of the button's height above its centre: 20 for a button 60 high.
    at.y += m_pStart->getContentSize().height / 3;
    guide->setTaskHandPos(at, 5, 0, nullptr);
}
