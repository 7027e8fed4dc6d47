/*
 * Loads the defence reports into a table and lets the player act on the selected one. An accepted
 * list reply ends in showReports(), which copies the list into m_pShown, rebuilds the table from
 * that copy and selects its first row, in that order. From then on m_pSelected decides what the
 * details show and what the two buttons act on. The strike-back runs as a chain from helpClick()
 * to onGetPVCinfo(), with questions and requests between its steps. The selection can change in
 * those gaps, so a step either checks it again or carries its own report.
 */
#include "arena/BattleReportPanel.h"

#include "arena/BattleReportCell.h"
#include "arena/BattleReportControl.h"
#include "arena/BattleReportLoss.h"
#include "arena/BattleReportReward.h"
#include "arena/model/BattleReportModel.h"
#include "battle/scenes/BattleGlobal.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// Tag of the BattleReportCell inside its table cell. Filling a row and finding it again must use
// the same tag, or cellAtRow() and the tap handler get null.
constexpr int kCellTag = 1;

BattleReportControl* reports() {
    return Singleton<BattleReportControl>::instance();
}

// Both the question to the player and the check in beginPVC() take the price from here, so they
// agree. Without a cost record the price is 0.
int strikeBackCost() {
    WarCostInfo* cost = global()->getWarCostInfoByType(BattleReportPanel::kStrikeBackFightType);
    return cost ? cost->getExpendActionPow() : 0;
}
} // namespace

// The size is set before any layout exists because initTabelView() computes the table's offset
// from it. m_pShown starts as an empty array, so its count can be read before the first reply.
BattleReportPanel::BattleReportPanel() : m_pShown(engine::Array::create()) {
    setContentSize(engine::Size(kPageWidth, kPageHeight));
}

// The table holds a plain pointer to its delegate and may outlive this panel if something else
// still references it, so the link is cut here.
BattleReportPanel::~BattleReportPanel() {
    if (m_pList) m_pList->setDelegate(nullptr);
}

BattleReportPanel* BattleReportPanel::create() {
    return engine::create<BattleReportPanel>();
}

void BattleReportPanel::initView() {
    // A second call does nothing once the layout stands. After a failed build m_pRoot is still
    // null, so a later call tries again.
    if (m_pRoot || !BaseView::init()) return;
    m_pRoot = build({"BattleReportPanel",
                     "BattleReport.ccbi",
                     {node(m_pPlaceholder, "1"), label(m_pHeading, "6", "DefendLoss", {18, 26}),
                      label(m_pAttackLoss, "7", "attackLoss", {18, 26}), node(m_pRewardPlace, "2"),
                      node(m_pLossPlace, "3"), node(m_pHelpPlace, "5"), node(m_pFoePlace, "11")}});
    if (!m_pRoot) return;
    if ((m_pReward = BattleReportReward::create(m_pRewardPlace, m_pRoot))) addChild(m_pReward);
    if ((m_pLoss = BattleReportLoss::create(m_pLossPlace, m_pRoot))) addChild(m_pLoss);
    // Both buttons start off because nothing is selected yet; showSelected() and setButtonState()
    // turn them on.
    m_pHelp = XButton::create(text("battleHelp"), this, callfunc_selector(BattleReportPanel::helpClick), 0,
                              50, 37, 3, 0);
    if (m_pHelp) {
        if (m_pHelpPlace) m_pHelp->setPosition(m_pHelpPlace->getPosition());
        m_pHelp->setEnabled(false);
        addChild(m_pHelp);
    }
    m_pFoe = XButton::create(text("makeFoe"), this, callfunc_selector(BattleReportPanel::isFriend), 0, 50, 37,
                             3, 0);
    if (m_pFoe) {
        if (m_pFoePlace) m_pFoe->setPosition(m_pFoePlace->getPosition());
        m_pFoe->setEnabled(false);
        addChild(m_pFoe);
    }
}

void BattleReportPanel::callBattleReportFromService(engine::Object*) {
    TaskIndexController* guide = tasks();
    // This runs before the request goes out, so the guide's update does not depend on the reply.
    if (guide->getNumbyTag("markflag") == 102) guide->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    // No spinner, and a refusal keeps what is shown without a word.
    request(kReportRequest, nullptr, callfuncO_selector(BattleReportPanel::getBattleReportFromService),
            {.quiet = true});
}

void BattleReportPanel::getBattleReportFromService(engine::Object* reply) {
    // A reply that is not a dictionary reaches the control as null. The rows are then drawn from
    // whatever list the control holds afterwards.
    reports()->getBattleReportFromService(dynamic_cast<engine::Dictionary*>(reply));
    showReports();
}

// The order matters: the table takes its row count from m_pShown, so the copy comes first, and the
// highlight needs rows to fall on, so the selection comes last.
void BattleReportPanel::showReports() {
    setDefClick();
    initTabelView();
    setDefClickEx();
}

void BattleReportPanel::setDefClick() {
    // The selection pointed into the list just replaced: nothing of it is read again.
    m_pSelected = nullptr;
    // A separate array keeps the row indexes steady while the control changes its own list, and it
    // holds a reference to each report shown. A null list leaves it empty.
    m_pShown = engine::Array::create();
    if (engine::Array* list = reports()->getBattleReportModelList())
        for (engine::Object* o : *list)
            m_pShown->addObject(o);
}

void BattleReportPanel::initTabelView() {
    if (m_pList) {
        // The delegate is cleared before removal so that the old table cannot ask this panel for
        // rows while it is being taken down.
        m_pList->setDelegate(nullptr);
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    // Without the placeholder there is no table, but setDefClickEx() still selects the first
    // report and shows its details.
    if (!m_pPlaceholder) return;
    const engine::Size size = m_pPlaceholder->getContentSize();
    const engine::Point at =
        panels()->getTargetRelativeViewOffset(getContentSize()) + m_pPlaceholder->getPosition();
    m_pList = ZZ_TableView::createTable(engine::Rect(m_pPlaceholder->getPosition(), size), at,
                                        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pList) return;
    const int count = static_cast<int>(m_pShown->count());
    // The delegate, row count and row height are set before reloadData(), which builds rows from
    // them. Four rows share the placeholder's height: at 400 high each gets 100. Four reports
    // therefore fit without scrolling and a fifth turns it on.
    m_pList->setDelegate(this);
    m_pList->setRowNumber(count);
    m_pList->setRowHight(size.height / kInView);
    m_pList->setIsScroll(count > kInView);
    m_pList->reloadData();
    addChild(m_pList, 1, kListTag);
}

// Returns null for a row that has no cell at the moment, so callers must test the result. The
// check for a negative row comes before the cast, which would turn -1 into a huge index.
BattleReportCell* BattleReportPanel::cellAtRow(int row) const {
    engine::TableViewCell* cell =
        m_pList && row >= 0 ? m_pList->cellAtIndex(static_cast<unsigned>(row)) : nullptr;
    return cell ? dynamic_cast<BattleReportCell*>(cell->getChildByTag(kCellTag)) : nullptr;
}

void BattleReportPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell || index < 0 || static_cast<unsigned>(index) >= m_pShown->count()) return;
    auto* report = static_cast<BattleReportModel*>(m_pShown->objectAtIndex(static_cast<unsigned>(index)));
    BattleReportCell* row = cellRowTagged<BattleReportCell>(cell, kCellTag);
    if (!row) return;
    row->setInfo(report);
    row->setRowIndex(index);
    // The highlight is set both on and off each time a row is filled, so a reused cell does not
    // keep the mark of its earlier report. Reports are matched by id, not by row. During a rebuild
    // m_pSelected is null, so no row is lit until setDefClickEx() runs.
    row->setSelect(m_pSelected && m_pSelected->getBrBattleReportId() == row->getBattleReportID());
}

void BattleReportPanel::setDefClickEx() {
    // An empty list must also clear the details, or the rewards and losses of a report no longer
    // listed would stay on view.
    if (m_pShown->count() == 0) {
        m_pSelected = nullptr;
        if (m_pFoe) m_pFoe->setEnabled(false);
        if (m_pReward) m_pReward->callFuncUpdateRewardInfo(nullptr);
        if (m_pLoss) m_pLoss->callFuncUpdateRewardInfo(nullptr, nullptr);
        return;
    }
    m_pSelected = static_cast<BattleReportModel*>(m_pShown->objectAtIndex(0));
    setSelectedByIndex(0);
    showSelected();
}

// Every change of selection to a report comes through here, which keeps the lists, the attacker's
// id and the buttons on the same report.
void BattleReportPanel::showSelected() {
    if (!m_pSelected) return;
    if (m_pHeading) m_pHeading->setString(text("DefendLoss").c_str());
    if (m_pReward) m_pReward->callFuncUpdateRewardInfo(m_pSelected->getFighterReward());
    if (m_pLoss)
        m_pLoss->callFuncUpdateRewardInfo(m_pSelected->getFighterSoldierLost(),
                                          m_pSelected->getFighterSoldierTech());
    m_attacker = m_pSelected->getBrFighterId();
    setButtonState(m_pSelected);
    if (m_pFoe) m_pFoe->setEnabled(true);
}

void BattleReportPanel::setSelectedByIndex(int index) {
    if (!m_pList) return;
    // Each existing cell is set on or off by its own stored row index, so choosing row 2 lights
    // that row and clears the others in one pass. Rows without a cell are skipped and get their
    // mark when they are filled.
    for (int row = 0; row < m_pList->getRowNumber(); ++row)
        if (BattleReportCell* cell = cellAtRow(row)) cell->setSelect(cell->getRowIndex() == index);
}

void BattleReportPanel::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    // The cell handed in is preferred; without one the row is looked up by its index.
    auto* row = cell ? dynamic_cast<BattleReportCell*>(cell->getChildByTag(kCellTag)) : cellAtRow(index);
    if (!row) return;
    Singleton<MusicController>::instance()->playEffect(22);
    setSelectedByIndex(index);
    // The report is looked up by the id the row shows. If that gives null, showSelected() leaves
    // the details alone and the button handlers do nothing.
    m_pSelected = reports()->getBattleReportModelById(row->getBattleReportID());
    showSelected();
}

void BattleReportPanel::setButtonState(BattleReportModel* report) {
    if (!report || !m_pHelp) return;
    const int kind = report->getBrbattleWay();
    if (kind >= 1 && kind <= 6) m_pHelp->setEnabled(report->getBrCounterAttack() == 1);
}

void BattleReportPanel::helpClick() {
    // Both times are made signed before subtracting, so an end already past gives a negative
    // number. With the end at 1000 and the server at 1000 the result is 0 and the cost question
    // comes at once; an end of 1001 leaves 1 and asks about the protection first.
    const long left = static_cast<long>(player()->getProtectEndTime()) -
                      static_cast<long>(Singleton<TimerManager>::instance()->getServerTime());
    if (left < 1) return clickOkButton();
    Tip::showTip(text("gongChengTip"), this, callfunc_selector(BattleReportPanel::clickOkButton), nullptr,
                 nullptr, false);
}

void BattleReportPanel::clickOkButton() {
    // This may run from a tip's button long after the tap, and a refresh in between may have
    // emptied the list, so the selection is tested again.
    if (!m_pSelected) return;
    Tip::showTip(text("BBfangkangTip", {std::to_string(strikeBackCost())}), this,
                 callfunc_selector(BattleReportPanel::beginPVC), nullptr, nullptr, false);
}

void BattleReportPanel::beginPVC() {
    if (!m_pSelected || isRequestPending()) return;
    // Points equal to the cost are enough: 5 points pay a cost of 5, while 4 end in the toast
    // before any login is sent.
    if (player()->getActionPoint() < strikeBackCost()) return toast("xingdonglibugouTip0");
    // The report struck back at travels with the login: the row chosen meanwhile may be another. A login
    // that never answers takes the spinner down as a refusal does; a late success still strikes.
    battleLogin(callfuncO_selector(BattleReportPanel::onLoginBattlePVC),
                {.spinner = true, .data = m_pSelected});
}

void BattleReportPanel::onLoginBattlePVC(engine::Object* reply) {
    // The report comes from the data sent with the login, not from m_pSelected. Without it the
    // strike-back ends here.
    BattleReportModel* report = NetReply::dataAs<BattleReportModel>(reply);
    if (!report) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(report->getBrFighterId()), "targetUserId");
    params->setObject(engine::Integer::create(report->getBrFighterServerId()), "targetServerId");
    params->setObject(engine::Integer::create(2), "fromType");
    params->setObject(engine::Integer::create(report->getBrBattleReportId()), "BattleReportId");
    request(kStrikeBackRequest, params, callfuncO_selector(BattleReportPanel::onGetPVCinfo),
            {.spinner = true, .battle = true});
}

void BattleReportPanel::onGetPVCinfo(engine::Object* reply) {
    // Entering the battle may drop the last outside references to the panel and the reply. These
    // two keep both alive until the call returns.
    engine::RefPtr<BattleReportPanel> hold(this);
    engine::RefPtr<engine::Object> setup(reply);
    BattleGlobal::enterBattleOnReply(kBattleServiceScenePVC, reply, "strike-back");
}

void BattleReportPanel::isFriend() {
    if (!m_pSelected) return;
    // Someone who is not a friend is made a foe without a question. For a friend, callFuncEvenge()
    // runs only from the tip, and the tip's other callback does nothing.
    if (m_pSelected->getBrIsFriend() == 0) return callFuncEvenge();
    Tip::showTip(text("isFriend", {m_pSelected->getBrFighterName()}), this,
                 callfunc_selector(BattleReportPanel::callFuncEvenge),
                 callfunc_selector(BattleReportPanel::voidCallFunc), nullptr, false);
}

void BattleReportPanel::callFuncEvenge() {
    if (!m_pSelected) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(m_pSelected->getBrFighterId())), "UserId");
    // The foe's name travels with the request: the row chosen meanwhile, or a second foe made after a
    // time-out, may be another.
    request(kMakeFoeRequest, params, callfuncO_selector(BattleReportPanel::onLoginBattlePVCByEvenge),
            {.textButton = m_pFoe,
             .spinner = true,
             .data = engine::String::create(m_pSelected->getBrFighterName())});
}

void BattleReportPanel::onLoginBattlePVCByEvenge(engine::Object* reply) {
    // The foe is made: the player is told so once, whatever becomes of the list asked for again.
    toast("becomeEnemiesTip", {NetReply::dataText(reply)});
    request(kReportRequest, nullptr, callfuncO_selector(BattleReportPanel::updateButtonState),
            {.textButton = m_pFoe, .spinner = true, .quiet = true});
}

void BattleReportPanel::updateButtonState(engine::Object* reply) {
    // The same path as the tab's refresh, so the selection returns to the first row.
    getBattleReportFromService(reply);
}
