/*
 * Shows one activity's reward rows in a table and answers their buttons. updateCell keeps the
 * record and builds the table, whose rows are filled in tableListCellWithShowed; a row's button
 * leads to callServer, which either sends a claim, finished in getReward, or opens a feature.
 * setPAnel has to come before updateCell, because no table is made without its two nodes.
 */
#include "activities/ExcitingActivitiesReward.h"

#include "activities/ExcitingActivitiesRewardCell.h"
#include "activities/OpenActivitiesPanel.h"
#include "activities/model/ExcitingActivitiesData.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <string>

ExcitingActivitiesReward* ExcitingActivitiesReward::create() {
    return engine::create<ExcitingActivitiesReward>(&ExcitingActivitiesReward::init);
}

bool ExcitingActivitiesReward::init() {
    if (!BaseView::init()) return false;
    m_pOpenPanel = new OpenActivitiesPanel();
    // The RefPtr holds its own reference, so the one from new is given up here and the member
    // stays the owner.
    m_pOpenPanel->release();
    return true;
}

void ExcitingActivitiesReward::setPAnel(engine::Node* root, engine::Node* holder) {
    m_pPanelRoot = root;
    m_pListHolder = holder;
}

void ExcitingActivitiesReward::updateCell(ExcitingActivitiesData* record) {
    // Stored before the checks, so a null record also makes callServer return early.
    m_pRewardData = record;
    if (!record || !m_pPanelRoot || !m_pListHolder) return;
    const int rows = record->getRewardCellNum();
    const engine::Size size = m_pListHolder->getContentSize();
    m_pRewardTable = ZZ_TableView::createTable(
        engine::Rect(0, 0, size.width, size.height),
        panels()->getTargetRelativeViewOffset(m_pPanelRoot->getContentSize()) + m_pListHolder->getPosition(),
        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pRewardTable) return;
    m_pRewardTable->setDelegate(this);
    m_pRewardTable->setRowNumber(rows);
    // Two rows fill the holder: at a height of 300 each row is 150 high, and scrolling starts with
    // the third row.
    m_pRewardTable->setIsScroll(rows > kRowsInView);
    m_pRewardTable->setRowHight(size.height / kRowsInView);
    m_pRewardTable->reloadData();
    addChild(m_pRewardTable, 1, kTableTag);
}

void ExcitingActivitiesReward::offsetByIndex(int n) {
    if (m_pRewardTable) m_pRewardTable->offsetByIndex(n, false);
}

void ExcitingActivitiesReward::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    auto* shown = cellRowTagged<ExcitingActivitiesRewardCell>(
        cell, 0, this, callfuncO_selector(ExcitingActivitiesReward::callServer));
    if (!shown) return;
    shown->setInfo(row, m_pRewardData);
}

void ExcitingActivitiesReward::TableListCellWithSelected(engine::TableViewCell*, int) {
    // The buttons say their own row; a selection changes nothing here.
}

// Ids without a case are never held back. For example, id 9 is blocked as long as
// checkFunIsOpen(12) is false.
bool ExcitingActivitiesReward::isBlocked(int tabIndex) {
    NewIndexController* guide = ::guide();
    switch (tabIndex) {
    case 8:
        return !guide->checkFunIsOpen(11);
    case 9:
        return !guide->checkFunIsOpen(12);
    case 10:
        return !guide->checkFunIsOpen(1);
    case 12:
        return !global()->checkFightIsOpen(3);
    default:
        return false;
    }
}

void ExcitingActivitiesReward::callServer(engine::Object* object) {
    auto* cell = dynamic_cast<ExcitingActivitiesRewardCell*>(object);
    if (!cell || !m_pRewardData) return;
    const int row = cell->getRow();
    // The cell carries the row of its last setInfo, so it is checked against the record's present
    // count.
    if (row < 0 || row >= m_pRewardData->getRewardCellNum()) return;
    if (cell->getFlag() != 0) {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::String::create(cell->getRLevel()), "RLevel");
        params->setObject(engine::String::create(cell->getRewardId()), "RewardId");
        // The row rides with the claim: after a time-out the player may claim another meanwhile.
        request(kClaimType, params, callfuncO_selector(ExcitingActivitiesReward::getReward),
                {.spinner = true, .data = engine::Integer::create(row)});
        return;
    }
    // The id picks both the feature and the tip: a blocked 12 shows the text "TabIndexState12".
    const int id = m_pRewardData->getTabIndex(row);
    if (isBlocked(id)) {
        panelToast("TabIndexState" + std::to_string(id));
        return;
    }
    // OpenPanel closes all panels first, which can release this view and its m_pOpenPanel; the two
    // local references keep both alive until the call returns.
    engine::RefPtr<ExcitingActivitiesReward> hold(this);
    engine::RefPtr<OpenActivitiesPanel> opener = m_pOpenPanel;
    opener->OpenPanel(id);
}

void ExcitingActivitiesReward::getReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (auto* rewards = body ? dynamic_cast<engine::Array*>(body->objectForKey("RewardInfo")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(rewards, true);
    // The row is the one sent with the claim; -1 stands for none and skips both the record and the
    // cell.
    const int row = NetReply::dataInt(reply, -1);
    // Checked again because updateCell may have set another record while the claim was under way.
    if (m_pRewardData && row >= 0 && row < m_pRewardData->getRewardCellNum()) m_pRewardData->setFlag(row, 2);
    // The cell showing that row shows it claimed; one scrolled away reads the record when shown again.
    engine::TableViewCell* shown =
        m_pRewardTable && row >= 0 ? m_pRewardTable->cellAtIndex(static_cast<unsigned>(row)) : nullptr;
    // The row number is compared as well, so a cell filled for another row keeps its button.
    if (auto* cell = shown ? dynamic_cast<ExcitingActivitiesRewardCell*>(shown->getChildByTag(0)) : nullptr;
        cell && cell->getRow() == row) {
        cell->setBtnEnabled(false);
        cell->setBtnLab(panelText("haveGetReward"));
    }
    if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->flashingGround(7, false);
}
